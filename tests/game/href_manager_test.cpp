// HrefManager on a rich-text label: each clicked link name is logged and opens the address of
// the first entry of that exact name, or nothing; it listens while it is enabled.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/graphics.hpp"
#include "engine/ui/rich_text.hpp"
#include "engine/world.hpp"
#include "game/menus/href_manager.hpp"
#include "support/case_name.hpp"

namespace tilltime {
namespace {

using Lines = std::vector<std::string>;

class HrefManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        w.log().addSink(logs.sink());
        w.setUrlOpener([this](const std::string& url) { opened.push_back(url); });
        w.scenes().add("Menu", [this](World& world) {
            Object& o = world.createObject("Links");
            o.add<Text>();
            rich = &o.add<RichText>();
            rich->setMarkup("Read our <link=\"privacy\">privacy policy</link>.");
            href = &o.add<HrefManager>();
            href->hyperLinkDetails = details;
        });
    }
    void TearDown() override { EXPECT_EQ(w.log().errorCount(), 0); }

    void open() {
        w.scenes().load("Menu");
        w.scenes().applyPending();
        w.step(1.0 / 60);
    }
    // The label reports a click on the link of that name, as a tap on its words does.
    void click(const std::string& name) {
        ASSERT_TRUE(rich->onLinkClicked) << "nobody listens to the label";
        rich->onLinkClicked(name);
    }
    Lines messages() const {
        Lines out;
        for (const auto& line : logs.lines) out.push_back(line.message);
        return out;
    }

    LogCapture logs;
    Lines opened;
    World w;
    std::vector<HyperLinkDetails> details;
    RichText* rich = nullptr;
    HrefManager* href = nullptr;
};

struct LinkCase {
    const char* name;
    std::vector<HyperLinkDetails> details;
    std::string clicked;
    Lines opened;
};

const std::vector<LinkCase>& linkCases() {
    static const std::vector<LinkCase> cases = {
        {"TheNamedEntryOpensItsAddress",
         {{"privacy", "https://example.com/privacy"}, {"terms", "https://example.com/terms"}},
         "terms",
         {"https://example.com/terms"}},
        {"OfTwoEqualNamesOnlyTheFirstOpens",
         {{"privacy", "https://example.com/first"}, {"privacy", "https://example.com/second"}},
         "privacy",
         {"https://example.com/first"}},
        {"AnUnknownNameOpensNothing", {{"privacy", "https://example.com/privacy"}}, "help", {}},
        {"NamesMatchCaseForCase", {{"privacy", "https://example.com/privacy"}}, "Privacy", {}},
        {"AnEmptyListOpensNothing", {}, "privacy", {}},
    };
    return cases;
}

class HrefManagerLinks : public HrefManagerTest, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(HrefManagerLinks, LogsTheClickAndOpensTheFirstEntryOfThatName) {
    details = GetParam().details;
    open();
    click(GetParam().clicked);
    EXPECT_EQ(messages(), Lines{"Click on the " + GetParam().clicked});
    EXPECT_EQ(opened, GetParam().opened);
}

INSTANTIATE_TEST_SUITE_P(Names, HrefManagerLinks, ::testing::ValuesIn(linkCases()),
                         test::NameEachCase());

// A panel closed and opened again (the privacy panel of the main menu) keeps working links.
TEST_F(HrefManagerTest, ListensWhileEnabledAndAgainOnceShownAgain) {
    details = {{"privacy", "https://example.com/privacy"}};
    open();
    href->object().setActive(false);
    EXPECT_FALSE(rich->onLinkClicked);
    href->object().setActive(true);
    click("privacy");
    EXPECT_EQ(opened, Lines{"https://example.com/privacy"});
}

}  // namespace
}  // namespace tilltime
