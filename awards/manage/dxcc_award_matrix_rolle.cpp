/*
 * Holds the program-wide matrix role and the null object that answers until kv_statistics is
 * there.
 */
#include "awards/manage/dxcc_award_matrix_rolle.h"

namespace {
TDXCCAwardMatrixNull g_null;
TRolle<IDXCCAwardMatrix> g_rolle("IDXCCAwardMatrix", "kv_statistics", g_null);
}  // namespace

TRolle<IDXCCAwardMatrix>& DXCCAwardMatrixRolle() { return g_rolle; }
