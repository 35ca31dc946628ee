// The colours of the spot rows: the data list's colour set by format code, current row, host and
// colour scheme, the data grid's cell colours, and the emphasis of a new DXCC in a ZA rador's remark.
#include "cluster/cluster_brow_farben.h"
#include "core/settings/setup_layout.h"
#include "foundation/dictionary.h"
#include "ui/widgets/qk_grafik.h"

#include <gtest/gtest.h>

namespace {

ToSetupClusterFarben Farben() {
    ToSetupClusterFarben f;
    f.FontNormalColor_gc = 0x101010;
    f.FontDXColor_gc = 0x00A0F0;
    f.FontDXInDXColor_gc = 0x204060;
    f.FontANNColor_gc = 0x305070;
    f.FontAlarmColorSonst_gc = 0x0000C0;
    f.FontAlarmColorDX_gc = 0x00C000;
    f.FontAlarmColorSuche_gc = 0xC00000;
    f.FontAlarmInAlarmColorSonst_gc = 0x404000;
    f.FontAlarmInAlarmColorDX_gc = 0x004040;
    f.FontAlarmInAlarmColorSuche_gc = 0x400040;
    return f;
}

TEST(ClusterFarben, TheDataListsRowColoursFollowCodeCurrentRowHostAndScheme) {
    const ToSetupClusterFarben f = Farben();
    const TColor altMarkier = GlobZellenMarkierFarbe;
    GlobZellenMarkierFarbe = 0x336699;
    // A DX spot as the current row of the monitor: on its DX colour with readable text, in every host.
    for (Byte host : {1, 2}) {
        TClusterZeilenEingabe e{f};
        e.code = 1;
        e.aktuell = true;
        e.welcherbrow = host;
        const TClusterZeilenFarben z = ClusterZeilenFarbenBerechnen(e);
        EXPECT_EQ(z.C, f.FontDXColor_gc) << int(host);
        EXPECT_EQ(z.CT, Grafik().GetColorSchwarzWeiss_gc(f.FontDXColor_gc, 0)) << int(host);
    }
    // A plain current row: navy in the cluster window, the grid highlight in the pane (navy under
    // the classic scheme).
    TClusterZeilenEingabe e{f};
    e.code = 0x20;
    e.aktuell = true;
    e.welcherbrow = 1;
    EXPECT_EQ(ClusterZeilenFarbenBerechnen(e).C, TColor(0x800000));
    e.welcherbrow = 2;
    EXPECT_EQ(ClusterZeilenFarbenBerechnen(e).C, TColor(0x336699));
    e.schema = eFarbschemaKV2;
    EXPECT_EQ(ClusterZeilenFarbenBerechnen(e).C, TColor(0x800000));
    // Text colours by code.
    TClusterZeilenEingabe t{f};
    t.code = 9;
    EXPECT_EQ(ClusterZeilenFarbenBerechnen(t).T, f.FontAlarmInAlarmColorDX_gc);
    t.code = 4;
    EXPECT_EQ(ClusterZeilenFarbenBerechnen(t).T, f.FontDXInDXColor_gc);
    // The dark scheme: the alternate rows are the darkened background darkened again.
    for (bool muster : {false, true}) {
        TClusterZeilenEingabe n{f};
        n.schema = eFarbschemaNachtKV5;
        n.gridFarbe = 0xE0E0E0;
        n.mitGridMuster = muster;
        const TClusterZeilenFarben z = ClusterZeilenFarbenBerechnen(n);
        EXPECT_EQ(z.B, Grafik().GetColorProzent_gc(0xE0E0E0, -60)) << muster;
        EXPECT_EQ(z.B2, Grafik().GetColorProzent_gc(z.B, -60)) << muster;
        EXPECT_NE(z.B, z.B2) << muster;
    }
    GlobZellenMarkierFarbe = altMarkier;
}

TEST(ClusterFarben, TheGridsCellColoursByCodeSelectionAndScheme) {
    const ToSetupClusterFarben f = Farben();
    TClusterZellEingabe e{f};
    // A selected ZA rador in the window: its alarm colour with white text.
    e.code = 7;
    e.selektiert = true;
    TClusterZellFarben z = ClusterZellFarbenBerechnen(e);
    EXPECT_EQ(z.B, f.FontAlarmColorDX_gc);
    EXPECT_EQ(z.T, TColor(0xFFFFFF));
    // A DX spot in the DX list: its colour; selected, navy with white text.
    e.code = 4;
    EXPECT_EQ(ClusterZellFarbenBerechnen(e).B, TColor(0x800000));
    e.selektiert = false;
    EXPECT_EQ(ClusterZellFarbenBerechnen(e).T, f.FontDXInDXColor_gc);
    // Talk lines: the ANN colour in the window, the ZA rador colour of the alarm list in the pane.
    e.code = 3;
    EXPECT_EQ(ClusterZellFarbenBerechnen(e).T, f.FontANNColor_gc);
    e.welcherbrow = 2;
    EXPECT_EQ(ClusterZellFarbenBerechnen(e).T, f.FontAlarmInAlarmColorDX_gc);
    // A spy alarm in the alarm list.
    e.welcherbrow = 1;
    e.code = 8;
    e.key = 4;
    EXPECT_EQ(ClusterZellFarbenBerechnen(e).T, f.FontAlarmInAlarmColorSuche_gc);
    // The night scheme's fixed pairs for palette-relative backgrounds.
    TClusterZellEingabe n{f};
    n.schema = eFarbschemaNachtKV7;
    n.gridFarbe = 0x0280FFFF;  // palette-relative (255, 255, 128)
    EXPECT_EQ(ClusterZellFarbenBerechnen(n).B, TColor(0x322525));  // (37, 37, 50)
    n.gridFarbe = 0x02E0FEE7;
    EXPECT_EQ(ClusterZellFarbenBerechnen(n).B, TColor(0x402000));  // (0, 32, 64)
    // A ZA rador with the emphasis is bold (italic in the window under the classic scheme).
    TClusterZellEingabe b{f};
    b.code = 9;
    b.betonung = true;
    EXPECT_EQ(ClusterZellFarbenBerechnen(b).stil, TFontStyles(fsBold));
    b.schema = eFarbschemaKV2;
    EXPECT_EQ(ClusterZellFarbenBerechnen(b).stil, TFontStyles(fsItalic));
}

TEST(ClusterFarben, ANewDXCCIsEmphasisedOnlyUnderTheBandRules) {
    ToSetupClusterAlarm a;
    a.alarmUrsache = true;
    a.stat_nichtbandmodebestaetigt = true;
    EXPECT_TRUE(ClusterNeuesDXCCBetonung(a, u"CQ (KV:DXCC neu)"));
    EXPECT_FALSE(ClusterNeuesDXCCBetonung(a, u"CQ"));
    // The alarm reason as the spot list writes it, in the user's language.
    EXPECT_TRUE(ClusterNeuesDXCCBetonung(a, u"CQ (KV: " + Uebersetze(u"neues DXCC") + u") "));
    EXPECT_TRUE(ClusterNeuesDXCCBetonung(a, u"CQ (KV: DXCC " + Uebersetze(u"nicht bestätigt") + u") "));
    a.stat_neuesdxccgearbeitet = true;
    EXPECT_FALSE(ClusterNeuesDXCCBetonung(a, u"CQ (KV:DXCC neu)"));
    a.stat_neuesdxccgearbeitet = false;
    a.alarmUrsache = false;
    EXPECT_FALSE(ClusterNeuesDXCCBetonung(a, u"CQ (KV:DXCC neu)"));
}

}  // namespace
