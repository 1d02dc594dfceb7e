#pragma once
// What the pictures of complex elements keep while the add-on is loaded.

// Forgets that a failed picture save was reported: the next failure is reported again. The add-on
// calls it when it is loaded.
void ForgetReportedPictureFailure();
