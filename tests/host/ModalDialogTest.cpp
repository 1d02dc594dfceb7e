/*
 * Runs a dialog from the add-on's resources through the host, with the user's part played by
 * answers queued beforehand. DGModalDialog hands the clicks of a queued answer to CloseOnButtons
 * until that returns a non-zero item, which becomes the result. The tests then read what happened
 * from the journal, the shown dialogs and the count of answers still pending.
 */
#include <gtest/gtest.h>

#include <memory>

#include "ACAPI.hpp"
#include "DG/Dialogs.hpp"
#include "Host/DialogRecord.hpp"
#include "HostApp/Application.hpp"
#include "LinkedAddOn.hpp"

namespace {

constexpr short kWarningDialog = 32510;

// Closes on any click but of item 3, with the clicked item as the result.
short CloseOnButtons(short message, short, short item, DGUserData, DGMessageData)
{
    // Zero keeps the dialog open: a click on item 3 and a message other than a click both give 0,
    // a click on item 2 gives 2.
    return message == DG_MSG_CLICK && item != 3 ? item : 0;
}

class ModalDialog : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(host_.Load(std::make_unique<Tests::LinkedAddOn>())); }
    Host::Application host_;
};

TEST_F(ModalDialog, TheClickTheCallbackAcceptsClosesItWithThatResult)
{
    Host::Runtime::Get().user.Queue(Host::DialogAnswer{
        kWarningDialog, {{Host::DialogStep::Action::Click, 3, {}, 0}, {Host::DialogStep::Action::Click, 2, {}, 0}}});
    EXPECT_EQ(DGModalDialog(ACAPI_GetOwnResModule(), kWarningDialog, CloseOnButtons, 0), 2);
    const auto dialogs = Host::ShownDialogs();
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].title, u"Warning");
    EXPECT_EQ(dialogs[0].items[0].text, u"Yes");
    EXPECT_EQ(Host::Runtime::Get().user.Pending(), 0u);
}

TEST_F(ModalDialog, WithoutAnAnswerItFailsAndNamesTheDialog)
{
    EXPECT_EQ(DGModalDialog(ACAPI_GetOwnResModule(), kWarningDialog, CloseOnButtons, 0), 0);
    EXPECT_EQ(Host::Runtime::Get().journal.TextsOf("unanswered"), std::vector<std::string>{"dialog 32510"});
}

TEST_F(ModalDialog, AnAnswerForAnotherDialogStaysQueued)
{
    // An answer is matched by its dialog number, so opening 32510 leaves the one for 32511 in the
    // queue.
    Host::Runtime::Get().user.Queue(Host::DialogAnswer{32511, {{Host::DialogStep::Action::Click, 1, {}, 0}}});
    EXPECT_EQ(DGModalDialog(ACAPI_GetOwnResModule(), kWarningDialog, CloseOnButtons, 0), 0);
    EXPECT_EQ(Host::Runtime::Get().user.Pending(), 1u);
}

TEST_F(ModalDialog, ADialogTheResourcesLackIsAnErrorTheCallerSees)
{
    EXPECT_EQ(DGModalDialog(ACAPI_GetOwnResModule(), 32599, CloseOnButtons, 0), DG_DIALOG_ERROR);
    EXPECT_EQ(Host::Runtime::Get().journal.TextsOf("error"),
              std::vector<std::string>{"dialog 32599 is not in the add-on's resources"});
    EXPECT_TRUE(Host::ShownDialogs().empty());
}

}  // namespace
