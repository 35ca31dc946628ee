// The byte-made old indexed files of the table engine's take-over tests, for the take-over of an
// old catalogue file.
#include "storage/tests/common/project_old_files.cpp"  // NOLINT(bugprone-suspicious-include)
