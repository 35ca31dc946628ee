/*
 * Holds the single role objects for statistics, DXCC award, contest and cloud, each built with a
 * null object and reached through an accessor that returns the same instance.
 */
#include "cluster/cluster_alarm_rollen.h"

namespace {
// The null objects stand before the roles because objects of one source file are constructed in
// this order and destroyed in reverse, so a role never outlives its null object.
TClusterStatistikNull g_statistikNull;
TClusterDXCCAwardNull g_awardNull;
TClusterContestNull g_contestNull;
TRolle<IClusterStatistik> g_statistik("IClusterStatistik", "kv_statistics", g_statistikNull);
TRolle<IClusterDXCCAward> g_award("IClusterDXCCAward", "kv_awards", g_awardNull);
TRolle<IClusterContest> g_contest("IClusterContest", "kv_contest_output", g_contestNull);
}  // namespace

TRolle<IClusterStatistik>& ClusterStatistikRolle() { return g_statistik; }
TRolle<IClusterDXCCAward>& ClusterDXCCAwardRolle() { return g_award; }
TRolle<IClusterContest>& ClusterContestRolle() { return g_contest; }

#include "cluster/cluster_cloud_rolle.h"

namespace {
TClusterCloudNull g_cloudNull;
TRolle<IClusterCloud> g_cloud("IClusterCloud", "kv_online_services", g_cloudNull);
}  // namespace

TRolle<IClusterCloud>& ClusterCloudRolle() { return g_cloud; }
