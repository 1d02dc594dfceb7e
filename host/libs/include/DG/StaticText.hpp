/*
 * The base class keeps the text and its looks, while the choice between left and centred lies in
 * the derived type alone, since neither LeftText nor CenterText stores an alignment. Text and font
 * size can change later; frame, vertical alignment and truncation are set once, by the
 * constructor.
 */
#pragma once
// Static texts: a label on a panel, aligned to the left or centred.

#include "DG/Item.hpp"
#include "GS/UniString.hpp"

namespace DG {

enum class VAlign : short { Top = 0, Center = 1, Bottom = 2 };
enum class Truncation : short { None = 0, End = 4096 };
enum class FontSize : short { Large = 0, Small = 1 };

class HOSTLIBS_API StaticText : public Item {
public:
    ~StaticText() override;

    // Stores a copy and requests no redraw.
    void SetText(const GS::UniString& text) { text_ = text; }
    const GS::UniString& GetText() const { return text_; }
    void SetFontSize(FontSize size) { fontSize_ = size; }
    FontSize GetFontSize() const { return fontSize_; }

    FrameType GetFrameType() const { return frame_; }
    VAlign GetVAlign() const { return vAlign_; }
    Truncation GetTruncation() const { return truncation_; }

protected:
    // Protected, so a label is made through a derived class that settles its horizontal alignment.
    StaticText(Panel& panel, const Rect& rect, FrameType frame, VAlign vAlign, Truncation truncation)
        : Item(panel, rect), frame_(frame), vAlign_(vAlign), truncation_(truncation)
    {
    }

private:
    GS::UniString text_;
    FontSize fontSize_ = FontSize::Large;
    FrameType frame_;
    VAlign vAlign_;
    Truncation truncation_;
};

class HOSTLIBS_API LeftText : public StaticText {
public:
    // Defaults fill from the right: passing a truncation means passing frame and vAlign too.
    LeftText(Panel& panel, const Rect& rect, FrameType frame = FrameType::NoFrame, VAlign vAlign = VAlign::Top,
             Truncation truncation = Truncation::None)
        : StaticText(panel, rect, frame, vAlign, truncation)
    {
    }
    ~LeftText() override;
};

class HOSTLIBS_API CenterText : public StaticText {
public:
    CenterText(Panel& panel, const Rect& rect, FrameType frame = FrameType::NoFrame, VAlign vAlign = VAlign::Top,
               Truncation truncation = Truncation::None)
        : StaticText(panel, rect, frame, vAlign, truncation)
    {
    }
    ~CenterText() override;
};

}  // namespace DG
