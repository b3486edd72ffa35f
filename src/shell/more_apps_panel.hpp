#pragma once
// The more-apps panel of the Spanish menu: a cover (frame 1) whose open button turns to a
// page (frame 2) of five store links, each opening one of the maker's apps in the
// platform's app store, in a new browser window; the back button turns back to the cover.

#include "platform/clip.hpp"

namespace platform {
struct Context;
}

namespace shell {

class MoreAppsPanel : public platform::Clip {
public:
    static constexpr const char* class_id = "CLIPMASCOSASESP_229";
    static constexpr int store_link_count = 5;

    explicit MoreAppsPanel(platform::Context& context);

private:
    void frame_1();
    void frame_2();

    void open_clicked();
    void back_clicked();
    void store_link_clicked(int k);

    platform::Context& context_;
};

}  // namespace shell
