// The repair pass of the label tables (TdbProject::Korrektur, declared with the class): label
// designs, examples and templates of earlier program generations are brought up to date.
#pragma once

#include "tables/projects/project.h"
