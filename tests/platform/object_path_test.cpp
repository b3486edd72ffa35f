/*
 * Looks objects up by slash-separated names and turns an object back into its path. A leading
 * slash asks for the exact chain from the stage down, while a path without one needs its names
 * only in ancestor order, with gaps allowed. A lookup that does not end in exactly one object
 * gives an error instead, with a kind and a text.
 */
#include <gtest/gtest.h>

#include "platform/object_path.hpp"
#include "platform/stage.hpp"
#include "recording_clip.hpp"

using platform::find_by_path;
using platform_test::RecordingClip;

TEST(ObjectPath, NamesByAncestorsInOrderOrByExactChain) {
    std::vector<std::string> log;
    platform::Stage stage;
    auto launcher = platform::make_started<RecordingClip>("launcher", 1, log, std::vector<int>{});
    auto loader = platform::make_started<RecordingClip>("loader", 1, log, std::vector<int>{});
    auto root = platform::make_started<RecordingClip>("root", 1, log, std::vector<int>{});
    // Two slots each hold a button named "open", so that name alone is ambiguous and a slot's name
    // before it settles which is meant.
    auto slot_a = platform::make_started<RecordingClip>("slot_a", 1, log, std::vector<int>{});
    auto slot_b = platform::make_started<RecordingClip>("slot_b", 1, log, std::vector<int>{});
    stage.add_child(launcher);
    launcher->add_child(loader);
    loader->add_child(root);
    root->add_child(slot_a);
    root->add_child(slot_b);
    slot_a->add_child(std::make_shared<platform::Button>("open"));
    slot_b->add_child(std::make_shared<platform::Button>("open"));

    // value_or turns a failed lookup into null, so these checks compare plain pointers.
    EXPECT_EQ(find_by_path(stage, "/launcher/loader/root").value_or(nullptr), root.get());
    EXPECT_EQ(find_by_path(stage, "launcher/root").value_or(nullptr), root.get());
    EXPECT_EQ(find_by_path(stage, "slot_b/open").value_or(nullptr), slot_b->child("open"));
    EXPECT_EQ(find_by_path(stage, "/launcher/root").value_or(nullptr), nullptr);  // not the exact chain
    auto ambiguous = find_by_path(stage, "open");
    EXPECT_EQ(ambiguous.value_or(nullptr), nullptr);
    EXPECT_NE(ambiguous.error().find("2 objects"), std::string::npos);
    EXPECT_EQ(find_by_path(stage, "root/launcher").value_or(nullptr), nullptr);  // order matters
    EXPECT_EQ(platform::path_of(*slot_a->child("open")), "/launcher/loader/root/slot_a/open");
}

// A path that names nothing is told apart from one that names several or is empty by the
// kind of its error, not by its text.
TEST(ObjectPath, NothingThereIsAKindOfErrorOfItsOwn) {
    platform::Stage stage;
    stage.add_child(std::make_shared<platform::Button>("twin"));
    stage.add_child(std::make_shared<platform::Button>("twin"));
    struct Case {
        const char* path;
        platform::ErrorKind kind;
        const char* error;
    };
    // Steps of an exact path are judged from the left: "/twin/nobody" is refused because its first
    // step already fits two buttons, before the missing name matters, while "/nobody/twin" finds
    // nothing at its first step although twins exist.
    for (const Case& c : {Case{"nobody", platform::ErrorKind::not_found, "no object at nobody"},
                          Case{"/twin/nobody", platform::ErrorKind::refused, "/twin/nobody names more than one object"},
                          Case{"/nobody/twin", platform::ErrorKind::not_found, "no object at /nobody/twin"},
                          Case{"twin", platform::ErrorKind::refused, "twin names 2 objects"},
                          Case{"/", platform::ErrorKind::refused, "empty path"}}) {
        SCOPED_TRACE(c.path);
        const auto match = find_by_path(stage, c.path);
        ASSERT_FALSE(match);
        EXPECT_EQ(match.error_kind(), c.kind);
        EXPECT_EQ(match.error(), c.error);
    }
}
