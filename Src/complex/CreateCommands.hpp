#pragma once
// The create commands of complex elements, started by the palette: each runs an ObjectCreator of its
// kind and answers its result.

bool CreateCrowning();
bool CreateBeam();
bool CreateColumn();
