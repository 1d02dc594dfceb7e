#pragma once
// Points, vectors and segments of the plan (model units, radians counter-clockwise); a segment's
// line is the infinite line through its two ends. Every function reads its arguments and answers its
// result.

#include "api/Types.hpp"

// The centre of the arc that runs from p1 to p2 sweeping the signed angle; false, and the origin,
// when the angle is too small to bend the chord.
bool ArcCenter(const API_Coord& p1, const API_Coord& p2, double angle, API_Coord& center);
// (b − a) × (c − a): positive when c lies left of a → b, negative right, 0 on the line.
double Orientation(const API_Coord& a, const API_Coord& b, const API_Coord& c);
// The distance of (px, py) from the line through (x1, y1) and (x2, y2), which must differ.
double DistancePointToLine(double x1, double y1, double x2, double y2, double px, double py);
double Distance(const API_Coord& p, const API_Coord& q);
// The foot of the perpendicular from p on the line; nearly vertical and horizontal lines count as such.
API_Coord ProjectPointToLine(const API_Coord& p, const API_Sector& line);
API_Coord RotateAround(const API_Coord& p, const API_Coord& center, double angle);
API_Coord RotateVector(const API_Coord& v, double angle);
API_Coord VectorBetween(const API_Coord& p, const API_Coord& q);
API_Sector ReverseSegment(const API_Sector& s);
// The unsigned angle between two vectors, in [0, π]; 0 when either is shorter than 1e-5 or has a
// component that is no finite number. The cosine keeps six decimals, the rest cut off; vectors of
// any finite length are measured.
double AngleBetween2D(const API_Coord& u, const API_Coord& v);
// The part of segment a that lies opposite segment b, with b running in a's direction.
API_Sector ClipSegmentToProjection(const API_Sector& a, const API_Sector& b);
