// The module of the QSO tables: their layout, the QSO matcher and the list files' driver, with the
// settings the field access and the corrections read; and the hook members this library declares.
#pragma once

#include "foundation/modules.h"

TModulListe TablesQSOModule();
