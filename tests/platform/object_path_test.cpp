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
    auto slot_a = platform::make_started<RecordingClip>("slot_a", 1, log, std::vector<int>{});
    auto slot_b = platform::make_started<RecordingClip>("slot_b", 1, log, std::vector<int>{});
    stage.add_child(launcher);
    launcher->add_child(loader);
    loader->add_child(root);
    root->add_child(slot_a);
    root->add_child(slot_b);
    slot_a->add_child(std::make_shared<platform::Button>("open"));
    slot_b->add_child(std::make_shared<platform::Button>("open"));

    EXPECT_EQ(find_by_path(stage, "/launcher/loader/root").object, root.get());
    EXPECT_EQ(find_by_path(stage, "launcher/root").object, root.get());
    EXPECT_EQ(find_by_path(stage, "slot_b/open").object, slot_b->child("open"));
    EXPECT_EQ(find_by_path(stage, "/launcher/root").object, nullptr);  // not the exact chain
    auto ambiguous = find_by_path(stage, "open");
    EXPECT_EQ(ambiguous.object, nullptr);
    EXPECT_NE(ambiguous.error.find("2 objects"), std::string::npos);
    EXPECT_EQ(find_by_path(stage, "root/launcher").object, nullptr);  // order matters
    EXPECT_EQ(platform::path_of(*slot_a->child("open")), "/launcher/loader/root/slot_a/open");
}
