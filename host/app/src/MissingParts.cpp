/*
 * Writes one journal line giving the number of objects whose part no library holds, followed by
 * the first of their GUIDs, or writes nothing when there are none.
 */
#include "HostApp/MissingParts.hpp"

#include "GS/Guid.hpp"
#include "Host/Runtime.hpp"

namespace Host {
namespace {

// A line stays readable however many objects miss their part.
constexpr std::size_t kListedObjects = 20;

}  // namespace

void ReportObjectsWithoutPart(const Model::Project& project)
{
    const std::vector<API_Guid> objects = project.ObjectsWithoutPart();
    if (objects.empty())
        return;
    std::string line = "no library holds the part of " + std::to_string(objects.size()) +
                       " object(s), kept as they are:";
    for (std::size_t i = 0; i < objects.size() && i < kListedObjects; ++i)
        line += (i == 0 ? " " : ", ") + GS::Guid(objects[i]).ToUniString().ToUtf8();
    // With 23 objects the line lists 20 and ends with " and 3 more"; with exactly 20 it has no
    // such ending.
    if (objects.size() > kListedObjects)
        line += " and " + std::to_string(objects.size() - kListedObjects) + " more";
    Runtime::Get().journal.Record("library", line);
}

}  // namespace Host
