#pragma once
// An element's 3D model as the host hands it out component by component. Every index counts from 1.
// A body holds its polygons, polygon edges, edges, vertices and vectors in its own frame, and the
// transformation that places it in the model.

#include "api/Types.hpp"

// The bodies of one element, first to last inclusive.
struct API_ElemInfo3D {
    Int32 fbody = 0;
    Int32 lbody = -1;
};
static_assert(sizeof(API_ElemInfo3D) == 8 && offsetof(API_ElemInfo3D, lbody) == 4);

enum API_3DTypeID : Int32 {
    API_Zombie3DID = 0,
    API_BodyID = 1,
    API_PgonID = 2,
    API_PedgID = 3,
    API_EdgeID = 4,
    API_VertID = 5,
    API_VectID = 6,
};

struct API_3D_Head {
    API_3DTypeID typeID = API_Zombie3DID;
    Int32 index = 0;
    Int32 bodyIndex = 0;  // the body a polygon, polygon edge, edge, vertex or vector belongs to
};
static_assert(sizeof(API_3D_Head) == 12 && offsetof(API_3D_Head, index) == 4 && offsetof(API_3D_Head, bodyIndex) == 8);

// A point (x, y, z) of the body's frame goes to (m0·x + m1·y + m2·z + m3, m4·x + m5·y + m6·z + m7,
// m8·x + m9·y + m10·z + m11).
struct API_Tranmat {
    double tmx[12] = {};
};
static_assert(sizeof(API_Tranmat) == 96);

struct API_BodyType {
    API_Tranmat tranmat;
    Int32 nPgon = 0;
    Int32 nPedg = 0;
    Int32 nEdge = 0;
    Int32 nVert = 0;
    Int32 nVect = 0;
};
static_assert(sizeof(API_BodyType) == 120 && offsetof(API_BodyType, nPgon) == 96 &&
              offsetof(API_BodyType, nPedg) == 100 && offsetof(API_BodyType, nEdge) == 104 &&
              offsetof(API_BodyType, nVert) == 108 && offsetof(API_BodyType, nVect) == 112);

// A polygon's normal is the vector |ivect|, reversed when ivect is negative; its edges are the
// polygon edges fpedg to lpedg of its body.
struct API_PgonType {
    Int32 ivect = 0;
    Int32 fpedg = 0;
    Int32 lpedg = 0;
};
static_assert(sizeof(API_PgonType) == 12 && offsetof(API_PgonType, fpedg) == 4 && offsetof(API_PgonType, lpedg) == 8);

// One entry of a polygon's edge list: the edge |pedg|, run backwards when pedg is negative; 0
// separates two contours of the polygon.
struct API_PedgType {
    Int32 pedg = 0;
};
static_assert(sizeof(API_PedgType) == 4);

struct API_EdgeType {
    Int32 vert1 = 0;
    Int32 vert2 = 0;
};
static_assert(sizeof(API_EdgeType) == 8 && offsetof(API_EdgeType, vert2) == 4);

struct API_VertType {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};
static_assert(sizeof(API_VertType) == 24 && offsetof(API_VertType, y) == 8 && offsetof(API_VertType, z) == 16);

struct API_VectType {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};
static_assert(sizeof(API_VectType) == 24 && offsetof(API_VectType, y) == 8 && offsetof(API_VectType, z) == 16);

// The component the head names; the host fills the member of its type.
struct API_Component3D {
    API_3D_Head header;
    API_BodyType body;
    API_PgonType pgon;
    API_PedgType pedg;
    API_EdgeType edge;
    API_VertType vert;
    API_VectType vect;
};
static_assert(sizeof(API_Component3D) == 208 && offsetof(API_Component3D, body) == 16 &&
              offsetof(API_Component3D, pgon) == 136 && offsetof(API_Component3D, pedg) == 148 &&
              offsetof(API_Component3D, edge) == 152 && offsetof(API_Component3D, vert) == 160 &&
              offsetof(API_Component3D, vect) == 184);
