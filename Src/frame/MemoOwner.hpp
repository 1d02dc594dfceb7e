#pragma once
// An element's memo fetched from the host, released when the owner goes.

#include <string>

#include "ACAPI.hpp"
#include "frame/RetryOnce.hpp"

// Releases the memo's handles and empties the memo. A release the host refuses is tried once more,
// so that no handle the host handed out outlives its use.
inline void ReleaseMemo(API_ElementMemo& memo)
{
    RetryOnce([&memo] { return ACAPI_DisposeElemMemoHdls(&memo); });
    memo = {};
}

// The same for a parameter list of its own.
inline void ReleaseParameters(API_AddParType**& parameters)
{
    RetryOnce([&parameters] { return ACAPI_DisposeAddParHdl(&parameters); });
    parameters = nullptr;
}

// Gives the memo the element ID text, in place of the one it holds; the memo's release frees it.
inline void SetElementIdText(API_ElementMemo& memo, const std::string& id)
{
    GS::UniString text(id.c_str(), CC_Default);
    if (memo.elemInfoString != nullptr)
        *memo.elemInfoString = std::move(text);
    else
        memo.elemInfoString = new GS::UniString(std::move(text));
}

class MemoOwner {
public:
    // An empty memo, for a host call that fills one.
    MemoOwner() = default;
    // Fetches the memo parts the mask chooses; a failed fetch leaves the memo empty.
    MemoOwner(const API_Guid& guid, UInt64 mask) : result_(ACAPI_Element_GetMemo(guid, &memo_, mask)) {}
    ~MemoOwner() { ReleaseMemo(memo_); }
    MemoOwner(const MemoOwner&) = delete;
    MemoOwner& operator=(const MemoOwner&) = delete;

    // Releases what the memo holds and fetches it again.
    GSErrCode Fetch(const API_Guid& guid, UInt64 mask)
    {
        ReleaseMemo(memo_);
        result_ = ACAPI_Element_GetMemo(guid, &memo_, mask);
        return result_;
    }

    GSErrCode Result() const { return result_; }
    API_ElementMemo& Memo() { return memo_; }
    const API_ElementMemo& Memo() const { return memo_; }

private:
    API_ElementMemo memo_;
    GSErrCode result_ = NoError;
};
