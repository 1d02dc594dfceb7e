#pragma once
// Owners of what the host hands out for slab and wall reinforcement: a wall's outline, the elements
// linked from a host, and a reinforcement layer's parameter list. Each is released once, when its
// owner goes.

#include <span>

#include "ACAPI.hpp"
#include "GS/Memory.hpp"

// A wall's outline as the host's relation service gives it.
class WallOutline {
public:
    explicit WallOutline(const API_Guid& wall) : result_(ACAPI_Element_GetRelations(wall, API_WallID, &relation_)) {}
    ~WallOutline();
    WallOutline(const WallOutline&) = delete;
    WallOutline& operator=(const WallOutline&) = delete;

    const API_ElementRelation& Relation() const { return relation_; }
    // Whether the first contour has four corners: it ends at coordinate 5, which repeats the first.
    bool HasFourCorners() const;

private:
    API_ElementRelation relation_;
    GSErrCode result_ = NoError;
};

// The elements linked from a host.
class LinkedElements {
public:
    explicit LinkedElements(const API_Guid& host)
    {
        ACAPI_Element_GetLinks(host, reinterpret_cast<API_Guid***>(linked_.Out()), &count_);
    }

    // The linked GUIDs; none when the host gave no handle, or one smaller than the count it said.
    std::span<const API_Guid> Guids() const;

private:
    GS::HandleOwner linked_;
    Int32 count_ = 0;
};

// A parameter list the object tool's defaults handed out, released when the owner goes or asks.
class ParameterListOwner {
public:
    explicit ParameterListOwner(API_AddParType** list) : list_(list) {}
    ~ParameterListOwner() { Release(); }
    ParameterListOwner(ParameterListOwner&& other) noexcept : list_(other.list_) { other.list_ = nullptr; }
    ParameterListOwner& operator=(ParameterListOwner&&) = delete;
    ParameterListOwner(const ParameterListOwner&) = delete;
    ParameterListOwner& operator=(const ParameterListOwner&) = delete;

    API_AddParType** Get() const { return list_; }
    void Release();

private:
    API_AddParType** list_ = nullptr;
};
