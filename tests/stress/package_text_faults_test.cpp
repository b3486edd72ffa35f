// Damaged package text straight through the reader the loader's worker uses: every
// truncation of each sample, a seeded sample of flipped bits, and nesting far too deep.

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

#include "package_samples.hpp"
#include "platform/context.hpp"
#include "platform/debug_trace.hpp"
#include "platform/package_loader.hpp"
#include "platform/random.hpp"
#include "platform/sound_mixer.hpp"
#include "platform/stage.hpp"

namespace {

using platform::parse_package_text;
using stress::PackageKind;

// A refusal carries a reason; an acceptance a class and its description.
void expect_consistent(const platform::Result<platform::CheckedPackage>& parsed) {
    if (parsed) {
        EXPECT_NE(parsed->root_class, nullptr);
        EXPECT_NE(parsed->data, nullptr);
    } else {
        EXPECT_NE(parsed.error(), "");
    }
}

// Creates the root an accepted package describes and runs it for a second, as the loader
// and the course would.
void run_accepted(const platform::CheckedPackage& parsed) {
    // Everything here is local, so each accepted package starts on a fresh stage, and the fixed
    // seed gives its random draws the same start.
    platform::Stage stage;
    platform::RecordingMixer mixer;
    platform::ListTrace trace;
    platform::SeededRandom random{7};
    platform::Context context{stage, stress::course_classes(), mixer, trace, random};
    auto root = parsed.root_class->create(context, parsed.data);
    ASSERT_NE(root, nullptr);
    root->set_name("root");
    stage.add_child(root);
    root->start();
    for (int i = 0; i < 24; ++i) stage.tick();
}

// Loads the kind's sample before each test and proves that the undamaged text is accepted, so a
// later refusal comes from the damage. A skip or a failed assertion in SetUp keeps the test body
// from running, which is why the bodies dereference sample_ unchecked.
class PackageText : public ::testing::TestWithParam<PackageKind> {
protected:
    void SetUp() override {
        sample_ = stress::sample_of(GetParam());
        if (!sample_) GTEST_SKIP() << "the course has no " << GetParam().name << " package file yet";
        const auto whole = parse_package_text(sample_->text, sample_->path, stress::course_classes());
        ASSERT_EQ(whole.error(), "") << sample_->path;
    }
    std::optional<stress::PackageSample> sample_;
};

TEST_P(PackageText, EveryTruncationBeforeTheClosingBraceIsRefusedWithAReason) {
    const std::string& text = sample_->text;
    // The cut at the last brace's own index already drops it. In a 10-byte file ending in a brace
    // and a newline, closing is 8: cuts to 0 through 8 bytes must be refused, while the cut to 9
    // loses only the newline and must pass.
    const std::size_t closing = text.find_last_of('}');
    ASSERT_NE(closing, std::string::npos);
    for (std::size_t n = 0; n < text.size(); ++n) {
        const auto parsed = parse_package_text(std::string_view(text).substr(0, n), sample_->path, stress::course_classes());
        expect_consistent(parsed);
        if (n <= closing) {
            EXPECT_NE(parsed.error(), "") << sample_->path << " cut to " << n << " bytes";
        } else {
            EXPECT_EQ(parsed.error(), "") << sample_->path << " cut to " << n << " bytes (only white space lost)";
        }
    }
}

TEST_P(PackageText, FlippedBitsAreRefusedOrGiveAPackageThatRuns) {
    // The C++ standard fixes this generator's sequence, so the same sample gives the same damage
    // in each run and a trial number identifies a failure.
    std::mt19937 draw(12345);
    const std::string& text = sample_->text;
    int refused = 0;
    for (int trial = 0; trial < 600; ++trial) {
        std::string damaged = text;
        // Mostly one bit; now and then a few bytes replaced at once.
        const int changes = trial % 5 == 0 ? 1 + static_cast<int>(draw() % 4) : 1;
        // Every fifth trial, 120 of the 600, replaces one to four bytes; the others flip one bit.
        // A replacement byte may equal the old one, so a trial can leave the text unchanged, and
        // acceptance is a valid result.
        for (int c = 0; c < changes; ++c) {
            const std::size_t at = draw() % damaged.size();
            if (trial % 5 == 0) damaged[at] = static_cast<char>(draw() & 0xFF);
            else damaged[at] = static_cast<char>(damaged[at] ^ (1u << (draw() % 8)));
        }
        const auto parsed = parse_package_text(damaged, sample_->path, stress::course_classes());
        SCOPED_TRACE("trial " + std::to_string(trial));
        expect_consistent(parsed);
        if (!parsed) {
            ++refused;
        } else {
            run_accepted(*parsed);
        }
    }
    // Catches a reader that accepts everything, which the per-trial checks alone could let
    // through.
    EXPECT_GT(refused, 0);
}

INSTANTIATE_TEST_SUITE_P(Samples, PackageText, ::testing::ValuesIn(stress::package_kinds()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PackageTextNesting, TooDeepIsRefusedBeforeParsing) {
    const std::string deep(100000, '[');
    std::string deep_objects;
    for (int i = 0; i < 100000; ++i) deep_objects += "{\"a\":";
    // Unclosed arrays, closed arrays, arrays under a package's data, and unclosed objects. Three
    // of the four are broken JSON as well, so the message is checked to show that depth was the
    // reason.
    for (const std::string& text :
         {deep, deep + std::string(100000, ']'), R"({"class": "MainRoot", "data": )" + deep, deep_objects}) {
        const auto parsed = parse_package_text(text, "2", stress::course_classes());
        expect_consistent(parsed);
        EXPECT_NE(parsed.error().find("nested deeper than"), std::string::npos) << parsed.error();
    }
}

}  // namespace
