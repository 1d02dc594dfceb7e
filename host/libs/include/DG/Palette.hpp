#pragma once
// Modeless windows and palettes: panels that stay open beside the host's windows.

#include "DG/Panel.hpp"
#include "GS/Guid.hpp"

namespace DG {

class HOSTLIBS_API ModelessBase : public Panel {
public:
    // The place argument of Show that puts the window in front of every other modeless window.
    static constexpr short InFrontOfAll = -32768;

    ~ModelessBase() override;

    // Shows the window; one that was hidden opens, and its observers hear of it once events are processed.
    void Show(short place);
    void Hide();
    bool IsVisible() const { return visible_; }

    // Until the window processes events, its observers hear of none.
    void BeginEventProcessing() { processingEvents_ = true; }
    void EndEventProcessing() { processingEvents_ = false; }
    bool IsProcessingEvents() const { return processingEvents_; }

    // The user cannot make the client area smaller than this.
    void SetMinClientSize(short width, short height);
    short GetMinClientWidth() const { return minClientWidth_; }
    short GetMinClientHeight() const { return minClientHeight_; }

protected:
    ModelessBase(short clientWidth, short clientHeight) : Panel(clientWidth, clientHeight) {}

private:
    bool visible_ = false;
    bool processingEvents_ = false;
    short minClientWidth_ = 0;
    short minClientHeight_ = 0;
};

enum class GrowType : short { NoGrow = 0, HorizontalGrow = 1, VerticalGrow = 2, FreeGrow = 3 };
enum class CloseType : short { NoCloseBox = 0, CloseBox = 4 };
enum class CaptionType : short { TopCaption = 0, LeftCaption = 1 };
enum class SpecialFeatures : short { None = 0 };

// A palette: a modeless window known to the host by its GUID. It starts hidden, with the given
// client size.
class HOSTLIBS_API Palette : public ModelessBase {
public:
    Palette(const Point& position, short clientWidth, short clientHeight, const GS::Guid& guid,
            GrowType growType = GrowType::NoGrow, CloseType closeType = CloseType::NoCloseBox,
            CaptionType captionType = CaptionType::TopCaption, FrameType frameType = FrameType::NoFrame,
            SpecialFeatures features = SpecialFeatures::None);
    ~Palette() override;

    const GS::Guid& GetGuid() const { return guid_; }
    const Point& GetPosition() const { return position_; }
    GrowType GetGrowType() const { return growType_; }
    CloseType GetCloseType() const { return closeType_; }
    CaptionType GetCaptionType() const { return captionType_; }
    FrameType GetFrameType() const { return frameType_; }
    SpecialFeatures GetSpecialFeatures() const { return features_; }

private:
    Point position_;
    GS::Guid guid_;
    GrowType growType_;
    CloseType closeType_;
    CaptionType captionType_;
    FrameType frameType_;
    SpecialFeatures features_;
};

}  // namespace DG
