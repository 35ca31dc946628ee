// The byte-made old indexed files of the table engine's take-over tests, for the take-over of the
// award tables of an older installation.
#include "storage/tests/common/project_old_files.cpp"  // NOLINT(bugprone-suspicious-include)
