#pragma once
// An element's memo fetched from the host, released when the owner goes.

#include "ACAPI.hpp"

class MemoOwner {
public:
    // An empty memo, for a host call that fills one.
    MemoOwner() = default;
    // Fetches the memo parts the mask chooses; a failed fetch leaves the memo empty.
    MemoOwner(const API_Guid& guid, UInt64 mask) : result_(ACAPI_Element_GetMemo(guid, &memo_, mask)) {}
    ~MemoOwner() { ACAPI_DisposeElemMemoHdls(&memo_); }
    MemoOwner(const MemoOwner&) = delete;
    MemoOwner& operator=(const MemoOwner&) = delete;

    // Releases what the memo holds and fetches it again.
    GSErrCode Fetch(const API_Guid& guid, UInt64 mask)
    {
        ACAPI_DisposeElemMemoHdls(&memo_);
        result_ = ACAPI_Element_GetMemo(guid, &memo_, mask);
        return result_;
    }

    GSErrCode Result() const { return result_; }
    API_ElementMemo& Memo() { return memo_; }

private:
    API_ElementMemo memo_;
    GSErrCode result_ = NoError;
};
