#pragma once
// The edit command of complex elements: it checks the selected members, groups and numbers them,
// lets the user name the element (when elements of the kind are selected) or pick one of the
// existing ones, and rewrites the chosen elements, their detail drawing and their cutting list in
// one undo step.

#include <string>
#include <vector>

#include "api/Types.hpp"
#include "complex/CompDialInfo.hpp"
#include "listing/ComplexElementKind.hpp"

class IdsInUse;
#include "listing/ListingGroups.hpp"

class ObjectModifier {
public:
    explicit ObjectModifier(ComplexElementKind elementKind) : kind(elementKind) {}
    virtual ~ObjectModifier() = default;
    ObjectModifier(const ObjectModifier&) = delete;
    ObjectModifier& operator=(const ObjectModifier&) = delete;

    // Runs the command. False when a check failed (its message shown), the members could not be
    // collected, are too few or hold values the element cannot (CanWriteComplexElement, "Invalid rebar
    // data!"), or the picker has no element to offer; true when the user cancelled
    // a dialog, and once the edit ran, whatever its outcome.
    bool Modify();

    // Readies the IDs in use (IdsInUse.hpp); false when their scan could not run to its end.
    bool CollectExistingIds(IdsInUse& ids) const;

    // Appends one entry per ID of the complex elements of the kind on the visible layers of the
    // current story, with the picture of the first element of each ID. False when the host gives no
    // object list or the user cancels the scan; the entries made so far stay.
    bool CollectComplexElements(std::vector<CompDialInfo>& entries) const;

    // Saves the element's picture in the host's temporary folder, zoomed to it with its section view
    // on, and gives its path. The element's section switch and the window's zoom are as they were
    // afterwards, on every way out. Answers 0 also when the zoom fails, or the picture cannot be made
    // after a failed save was already reported; else the host's error, imagePath staying empty.
    GSErrCode MakeComplexElementImage(const API_Guid& element, std::string& imagePath) const;

    // Forgets that a failed picture save was reported: the next failure is reported again. The add-on
    // calls it when it is loaded.
    static void ForgetReportedPictureFailure();

    // Rewrites the targets from the groups (settled and numbered, measured from their common origin)
    // under the ID, brings the copies in the ID's detail drawing up to date with the members, and,
    // when asked, fills the cutting list (or places a new one when listGuid is null). True when it
    // ran to its end, also when the user cancelled the list's click; false when a part, the object
    // defaults or rf_list's parameters are missing, the drawing's objects cannot be listed, or the
    // cutting list could not be written.
    bool ApplyToComplexElements(const IronGroups& groups, const std::vector<API_Guid>& targets, const std::string& id,
                                const API_Guid& listGuid, bool withCuttingList) const;

    const ComplexElementKind kind;

private:
    // What the command does once the selection passed its checks.
    bool EditCheckedSelection();
};
