// Telling beforehand that OpenGL would run on the processor: Mesa's variables and an X server
// without direct rendering.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "app/software_opengl.hpp"

TEST(SoftwareOpengl, MesaVariablesThatForceItsSoftwareRasteriser) {
    struct Case {
        std::map<std::string, std::string> variables;
        bool on_the_processor;
    };
    // Being set is not enough, the value decides: "1", "TRUE" and "y" switch the software
    // rasteriser on, while "0", "false" and "no" do not. A driver name counts only when it is one
    // of Mesa's processor renderers.
    const Case cases[] = {
        {{}, false},
        {{{"LIBGL_ALWAYS_SOFTWARE", "1"}}, true},
        {{{"LIBGL_ALWAYS_SOFTWARE", "TRUE"}}, true},
        {{{"LIBGL_ALWAYS_SOFTWARE", "y"}}, true},
        {{{"LIBGL_ALWAYS_SOFTWARE", "0"}}, false},
        {{{"LIBGL_ALWAYS_SOFTWARE", "false"}}, false},
        {{{"LIBGL_ALWAYS_SOFTWARE", ""}}, false},
        {{{"GALLIUM_DRIVER", "llvmpipe"}}, true},
        {{{"GALLIUM_DRIVER", "softpipe"}}, true},
        {{{"GALLIUM_DRIVER", "radeonsi"}}, false},
        {{{"GALLIUM_DRIVER", "iris"}, {"LIBGL_ALWAYS_SOFTWARE", "no"}}, false},
    };
    for (const auto& c : cases) {
        // The lookup stands in for getenv, with null for an unset name, so the test neither reads
        // nor changes the process's environment. The returned pointer stays valid because the case
        // outlives the call.
        const bool told = app::mesa_told_to_render_on_the_processor([&](const char* name) -> const char* {
            auto it = c.variables.find(name);
            return it == c.variables.end() ? nullptr : it->second.c_str();
        });
        std::string seen;
        for (const auto& [name, value] : c.variables) seen += name + "=" + value + " ";
        EXPECT_EQ(told, c.on_the_processor) << seen;
    }
}

TEST(SoftwareOpengl, AnXServerWithoutDirectRendering) {
    struct Case {
        const char* server;
        std::set<std::string> extensions;
        bool without;
    };
    // GLX alone does not settle it, as the Xvfb row has it and still expects true. DRI2 or
    // NVIDIA's own extensions beside it turn the answer to false.
    const Case cases[] = {
        {"Xvfb", {"GLX", "MIT-SHM", "RANDR"}, true},
        {"a VNC server with no GLX", {"MIT-SHM"}, true},
        {"Xorg on a GPU", {"GLX", "DRI2", "DRI3", "Present"}, false},
        {"Xorg with DRI2 only", {"GLX", "DRI2"}, false},
        {"Xorg with NVIDIA's driver", {"GLX", "NV-GLX", "NV-CONTROL"}, false},
    };
    // The predicate answers from the row's set, so no X server is needed.
    for (const auto& c : cases)
        EXPECT_EQ(app::x_server_without_direct_rendering([&](const char* name) { return c.extensions.count(name) > 0; }),
                  c.without)
            << c.server;
}
