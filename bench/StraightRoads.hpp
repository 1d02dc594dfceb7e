#pragma once
// The straight programs of the roads beside the cutting list: the same logical work done directly
// on the host's model, with nothing between.

#include <cstddef>
#include <filesystem>
#include <vector>

#include "Model/Project.hpp"

namespace Bench {

// The side of the wall with its windows cut out, all in one difference; answers the number of
// vertices of the outcome.
std::size_t StraightWallSide(const Model::Project& project, const API_Guid& wall);

// For each group of members (four rebars and a stirrup): their IDs written, one beam object that
// carries their positions, and a detail drawing with a copy of each.
void StraightBeams(Model::Project& project, const std::vector<std::vector<API_Guid>>& members,
                   const std::string& beamPart);

// For each beam, a 400 x 300 picture of its footprint written as a JPEG file into the folder.
void StraightPictures(const Model::Project& project, const std::vector<API_Guid>& beams,
                      const std::filesystem::path& folder);

}  // namespace Bench
