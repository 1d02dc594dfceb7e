/*
 * Checks how the host runs a point input: it calls the add-on's feedback at each cursor position
 * of a queued answer and then reports a click or a cancel. LineToOrigin is that feedback; it draws
 * a rubber line and tries a second point input from inside the first. The host keeps prompt,
 * cursor positions and lines for each input, and the tests read them back together with the
 * journal.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ACAPI.hpp"
#include "HostApp/Application.hpp"
#include "LinkedAddOn.hpp"

namespace {

// Draws one line from the cursor to the origin and tries a nested point input, which must be refused.
GSErrCode g_nestedAnswer = NoError;
// The feedback is a plain function that receives nothing but the cursor, so its finding has to
// leave through a global.
void LineToOrigin(const API_Coord3D* cursor)
{
    API_RubberLineType line;
    line.c1 = *cursor;
    line.drawFlags = 2;
    ACAPI_Interface(InterfaceCode::DRLI, &line);
    API_GetPointType nested;
    g_nestedAnswer = ACAPI_Interface(InterfaceCode::IPOI, &nested);
}

class PointInput : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(host_.Load(std::make_unique<Tests::LinkedAddOn>())); }

    GSErrCode Ask(API_GetPointType& request)
    {
        request.prompt = GS::UniString(u"Click to place List object!");
        request.feedback = LineToOrigin;
        return ACAPI_Interface(InterfaceCode::IPOI, &request);
    }

    // Also checks that each call of the feedback drew exactly one line.
    static std::vector<double> CursorXs(const Host::PointInput& input)
    {
        std::vector<double> xs;
        for (const auto& drawing : input.feedback) {
            EXPECT_EQ(drawing.lines.size(), 1u);
            xs.push_back(drawing.cursor.x);
        }
        return xs;
    }

    Host::Application host_;
};

TEST_F(PointInput, CallsTheFeedbackAtEachCursorPositionAndTheClickAndAnswersThePoint)
{
    // Two cursor positions and a click make three feedback calls, with x at 1, 2 and 3.
    Host::Runtime::Get().user.Queue(Host::PointAnswer{{{1, 0, 0}, {2, 0, 0}}, API_Coord3D{3, 4, 5}});
    API_GetPointType request;
    ASSERT_EQ(Ask(request), NoError);
    EXPECT_EQ(request.pos.x, 3);
    EXPECT_EQ(request.pos.y, 4);
    EXPECT_EQ(request.pos.z, 5);

    const Host::PointInput& input = host_.PointInputs().inputs.at(0);
    EXPECT_EQ(input.prompt, u"Click to place List object!");
    EXPECT_EQ(CursorXs(input), (std::vector<double>{1, 2, 3}));
    EXPECT_EQ(input.feedback.back().lines[0].drawFlags, 2);
    EXPECT_NE(g_nestedAnswer, NoError) << "a point input inside a point input";
    EXPECT_EQ(Host::Runtime::Get().journal.TextsOf("rubber line").back(), "(3, 4, 5) to (0, 0, 0)");
    EXPECT_EQ(Host::Runtime::Get().journal.TextsOf("point input").back(), "clicked (3, 4, 5)");
}

TEST_F(PointInput, ACancelAnswersNonZeroAfterTheCursorMoved)
{
    // No point in the answer stands for a cancel: the feedback runs for the one position and not
    // again.
    Host::Runtime::Get().user.Queue(Host::PointAnswer{{{1, 0, 0}}, std::nullopt});
    API_GetPointType request;
    EXPECT_EQ(Ask(request), APIERR_CANCEL);
    const Host::PointInput& input = host_.PointInputs().inputs.at(0);
    EXPECT_EQ(CursorXs(input), std::vector<double>{1});
    EXPECT_FALSE(input.clicked);
}

TEST_F(PointInput, WithoutAnAnswerItFailsAndNamesThePrompt)
{
    API_GetPointType request;
    EXPECT_NE(Ask(request), NoError);
    EXPECT_EQ(Host::Runtime::Get().journal.TextsOf("unanswered"),
              std::vector<std::string>{"point input \"Click to place List object!\""});
}

TEST_F(PointInput, RubberLinesAreRefusedOutsideAFeedback)
{
    API_RubberLineType line;
    EXPECT_NE(ACAPI_Interface(InterfaceCode::DRLI, &line), NoError);
    EXPECT_TRUE(Host::Runtime::Get().journal.TextsOf("rubber line").empty());
}

}  // namespace
