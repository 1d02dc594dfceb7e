#pragma once
// The outline of one slab or one wall side in the frame of the reinforcement object that covers it:
// an outer ring and hole rings of straight chords, each counter-clockwise and open (the first vertex
// not repeated). It is written into the object's outline parameters et_coords and et_whole_poly.

#include <clipper.hpp>

#include "GS/Array.hpp"
#include "api/ElementRecords.hpp"
#include "api/Parameters.hpp"
#include "api/Types.hpp"

using Ring = GS::Array<API_Coord>;

struct BoundingBox {
    double minX = 0.0;
    double minY = 0.0;
    double maxX = 0.0;
    double maxY = 0.0;
};

class ContourPolygon {
public:
    // Replaces the content by a host polygon (the memo's coordinates, contour ends and arcs): its
    // outline and holes, arcs divided into chords, moved so that its first vertex is the origin.
    // False, and no content, when an arc cannot be divided (AppendContour).
    bool SetFromPolygon(const API_ElementMemo& polygon);
    // Appends to the ring the coordinates first ≤ i < end, each arc divided into chords. False, the
    // ring left part-way, at an arc that turns a full circle or more, or by no number of radians.
    bool AppendContour(API_Coord* const* coords, Int32 first, Int32 end, API_PolyArc* const* arcs, Ring& target) const;
    // Replaces the content by the rectangle from x0 along the length and up the height.
    void MakeWallSideRect(double x0, double length, double height);
    // The rectangle of an opening centred at c, from the sill up the height.
    static void MakeOpeningRect(double center, double sill, double width, double height, Ring& target);
    // Cuts the listed openings of a wall out, each measured from the wall's start or, when
    // fromWallStart is false, from its end.
    void SubtractOpenings(API_Guid* const* openings, bool fromWallStart, double wallLength);

    void Translate(double dx, double dy);
    void Rotate(double angle);

    static void ReverseRing(Ring& ring);
    static double SignedArea(const Ring& ring);
    // The box of the outline; holes are not looked at.
    BoundingBox GetBoundingBox() const;

    // Whether every vertex of the outline and the holes is a finite point.
    bool IsFinite() const;

    // Whether every vertex fits Clipper's integer form.
    static bool FitsClipper(const Ring& ring);
    static void ToClipperPath(const Ring& ring, ClipperLib::Path& path);
    static void FromClipperPath(const ClipperLib::Path& path, Ring& ring);

    // Writes et_coords and et_whole_poly into every record of those names. Answers the host's error
    // when an array cannot be resized; that record keeps its value.
    GSErrCode WriteOutlineParameters(API_AddParType** parameters) const;

    Ring contour;
    GS::Array<Ring> holes;
    UInt16 arcSegmentsPerCircle = 64;

private:
    // Cuts one opening's rectangle out: the largest positive piece is the outline, every negative
    // path a hole. Nothing changes when a ring does not fit Clipper or Clipper fails.
    void SubtractRect(const Ring& opening);
};
