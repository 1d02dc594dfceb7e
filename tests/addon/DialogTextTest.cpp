/*
 * Checks how GetItemTextC copies a dialog field into a char buffer of fixed size: a long text is
 * cut to leave room for the terminating zero, and what is kept still decodes to whole characters.
 * ReadTypedText queues the typing and the click before it opens the modal dialog, which plays them
 * back.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "ACAPI.hpp"
#include "DG/Dialogs.hpp"
#include "Host/CodePage.hpp"
#include "HostApp/Application.hpp"
#include "LinkedAddOn.hpp"
#include "frame/DialogText.hpp"

namespace {

constexpr short kDefineIdDialog = 32511;
constexpr short kIdEdit = 4;

// Types text into the ID dialog's edit field and reads it back with GetItemTextC when OK is clicked.
std::string ReadTypedText(const std::u16string& typed)
{
    Host::Application host;
    EXPECT_TRUE(host.Load(std::make_unique<Tests::LinkedAddOn>()));
    Host::DialogAnswer answer{kDefineIdDialog, {}};
    answer.steps.push_back({Host::DialogStep::Action::SetText, kIdEdit, typed, 0});
    answer.steps.push_back({Host::DialogStep::Action::Click, 1, {}, 0});
    Host::Runtime::Get().user.Queue(answer);

    // Static because a lambda without captures, as a plain callback pointer needs, cannot reach a
    // local array.
    static char buffer[1024];
    // Leaves no zero byte in the buffer, so the terminator found later was written by
    // GetItemTextC.
    std::memset(buffer, 'x', sizeof buffer);
    const auto onMessage = [](short message, short dialogId, short item, DGUserData, DGMessageData) -> short {
        if (message != DG_MSG_CLICK)
            return 0;
        GetItemTextC(dialogId, kIdEdit, buffer, sizeof buffer);
        return item;
    };
    EXPECT_EQ(DGModalDialog(ACAPI_GetOwnResModule(), kDefineIdDialog, onMessage, 0), 1);
    return buffer;
}

TEST(GetItemTextC, CutsALongTextToTheBuffer)
{
    const std::string text = ReadTypedText(std::u16string(2000, u'A'));
    EXPECT_EQ(text, std::string(1023, 'A'));
}

TEST(GetItemTextC, NeverCutsInsideAMultiByteCharacter)
{
    // U+0151 takes two bytes in UTF-8, so 1 + 511 * 2 = 1023 bytes fit before the terminator.
    const std::string text = ReadTypedText(u"a" + std::u16string(1000, u'\u0151'));
    EXPECT_EQ(text.size(), 1023u);
    EXPECT_EQ(Host::FromUtf8(text), u"a" + std::u16string(511, u'\u0151'));
}

TEST(GetItemTextC, ReadsAShortTextWhole) { EXPECT_EQ(ReadTypedText(u"B12"), "B12"); }

}  // namespace
