#pragma once
// Marks the host libraries' polymorphic classes as exported: their vtables and type information then
// exist once, in the host libraries, also for add-ons that derive from them with hidden visibility.

#define HOSTLIBS_API __attribute__((visibility("default")))
