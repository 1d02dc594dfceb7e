#pragma once
// The edit commands of complex elements, which the palette's push menus start. Each gives the
// complex elements of its kind a new content from the selected members.

bool EditCrowning();
bool EditBeam();
bool EditColumn();
