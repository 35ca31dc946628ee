// The load and save rules beyond plain field pairs: defaults of empty records, computed values,
// untouched bytes, passwords and paths.
#include "test_store_fixture.h"

#include "core/store/setup_erweiterung.h"
#include "platform/rtl/textconv.h"

#include <random>

namespace {

namespace K = SetupKvFeld;
namespace Z = SetupKvZusFeld;
namespace E = SetupKvZusErweiterung;

// Fills every byte, spare ones included, with values that depend only on the seed. Fields
// therefore also hold numbers and lengths that no regular save would produce, and the load has to
// cope with them.
template <std::size_t N>
TSetupBild<N> Zufallsbild(unsigned seed) {
    TSetupBild<N> b;
    std::mt19937 rng(seed);
    for (auto& x : b.Bytes()) x = static_cast<Byte>(rng());
    return b;
}

// Saves the current settings into empty records and loads them into a fresh settings object.
struct Kreislauf {
    // Both images are handed back after the round trip, so a test can check the stored form as
    // well as the loaded setting, or alter a field and load again.
    TSetupKvBild kv;
    TSetupKvZusBild zus;
};

}  // namespace

// Adds the save, restart and load cycle to the store fixture. Most tests either go through it or
// call the load and the save directly on images they have prepared, and then compare settings,
// stored fields and what the fake services have recorded.
class StoreRegeln : public StoreTest {
protected:
    // The restart between save and load makes sure that a value found afterwards came from the
    // records or the fake services and not from the old settings object. Tests therefore fetch the
    // settings anew through oSetups after the call. EXPECT is used because the ASSERT macros
    // cannot leave a function that returns a value.
    Kreislauf SpeichernUndLaden(bool layoutBehalten = false, bool fensterfarben = true) {
        Kreislauf k;
        EXPECT_TRUE(SchreibeSetupsInRecords(k.kv, k.zus, layoutBehalten, fensterfarben));
        NeuStarten();
        EXPECT_TRUE(LeseSetupsAusRecords(k.kv, k.zus).ok);
        return k;
    }
};

// Records that no save has filled must still load successfully and give usable settings, so the
// load has to replace an empty field by its default instead of passing it on.
TEST_F(StoreRegeln, EmptyRecordsGiveTheDefaults) {
    TSetupKvBild kv;
    TSetupKvZusBild zus;
    // Set to the opposite of the expected result, so the check at the end proves that the load
    // itself switches it on.
    GlobUTCAuto = false;
    ASSERT_TRUE(LeseSetupsAusRecords(kv, zus).ok);
    const auto& L = *oSetups->getLayout();
    EXPECT_EQ(L.StartBildNr, 9999);
    EXPECT_EQ(L.ContScalei, 100);
    EXPECT_EQ(L.FarbschemaIntern, eFarbschemaBuntKV5);
    EXPECT_EQ(L.HintergrundStd_gc, 0x02C9780C);
    EXPECT_EQ(L.zeilenabstandAltUndLog, 1);
    EXPECT_EQ(oSetups->getWeitere()->AnzNachkomma, 4);
    EXPECT_TRUE(oSetups->getWeitere()->iSucheSenden);
    EXPECT_EQ(oSetups->getSat()->globaktsat, u"ISS");
    EXPECT_EQ(oSetups->getStatistik()->DiagrammDashboard, u"A");
    EXPECT_EQ(oSetups->getStatistik()->KarteDashboard, u"W");
    // Only the first five characters are fixed. Further confirmation marks can follow them, as
    // ComputedSettingsSurviveSaveAndLoad shows with its B.
    EXPECT_EQ(oSetups->getQSL()->BestaetigtZeichen.substr(0, 5), u"JjYyV");
    EXPECT_EQ(oSetups->getQSL()->LastQSLsentExport, u'S');
    EXPECT_EQ(oSetups->getQSL()->LastQSLsentDruck_, u'S');
    EXPECT_EQ(oSetups->getQSL()->LastQSLsentEMail_, u'S');
    EXPECT_EQ(oSetups->getQSL()->QSLsentAutoQSL, u'A');
    EXPECT_EQ(oSetups->getGeraete()->Keyer.Keyer_Typ, eKeyerNone);
    EXPECT_EQ(oSetups->getKarten()->FarbenIndexPolNacht, 5);
    EXPECT_EQ(oSetups->getKarten()->FarbenIndexPolKontrast, 6);
    const auto& ic = oSetups->getStatistik()->ImportStatCheck;
    EXPECT_TRUE(ic.Felder[1]);
    // Samples from the ranges of modes and bands: an empty record means that all of these are
    // selected, not none.
    for (bool m : {ic.Modi[1], ic.Modi[6], ic.Baender[1], ic.Baender[17]}) EXPECT_TRUE(m);
    EXPECT_EQ(ic.nicht_in_bandmode_gearbeitet, 255);
    EXPECT_TRUE(GlobUTCAuto);
    EXPECT_EQ(SetupStoreDienste().ModiLesen().ModiZus[4], u"FT4;FT8");
}

// The save changes an existing image in place. It has to be given the records as they were loaded,
// because spare bytes are kept only by not being touched.
TEST_F(StoreRegeln, SpareAndReservedBytesSurviveLoadAndSave) {
    const TSetupKvBild kvAlt = Zufallsbild<3530>(11);
    const TSetupKvZusBild zusAlt = Zufallsbild<50408>(12);
    ASSERT_TRUE(LeseSetupsAusRecords(kvAlt, zusAlt).ok);
    // The save works on copies, which leaves the random originals for the comparison.
    TSetupKvBild kv = kvAlt;
    TSetupKvZusBild zus = zusAlt;
    ASSERT_TRUE(SchreibeSetupsInRecords(kv, zus, false, true));
    // Compares n bytes from the same offset in both images. It takes any image type, so it serves
    // both record sizes.
    auto gleich = [](const auto& a, const auto& b, Integer off, Integer n) {
        return std::equal(a.Bytes().begin() + off, a.Bytes().begin() + off + n, b.Bytes().begin() + off);
    };
    for (const TFeldInfo& f : K::alle) {
        // Fields in use may change, since the load can replace a random value by a valid one and
        // the save then writes that. Only the entries marked as spare are held to their old bytes.
        if (!f.frei) continue;
        EXPECT_TRUE(gleich(kv, kvAlt, f.off, f.breite)) << f.name;
    }
    for (const TFeldInfo& f : Z::alle) {
        if (!f.frei) continue;
        if (f.off == Z::dummy.off) {
            // The program's own fields at the head of the reserved tail are written; the rest stays.
            EXPECT_TRUE(gleich(zus, zusAlt, E::Ende, Z::dummy.off + Z::dummy.len - E::Ende));
        } else {
            EXPECT_TRUE(gleich(zus, zusAlt, f.off, f.breite)) << f.name;
        }
    }
    // The row header is the table's business.
    EXPECT_TRUE(gleich(kv, kvAlt, 0, 8));
    // The first eight bytes of either image belong to the row, so a save must hand them back as it
    // got them.
    EXPECT_TRUE(gleich(zus, zusAlt, 0, 8));
}

TEST_F(StoreRegeln, FieldsNotReadByTheLoadChangeNoSetting) {
    TSetupKvBild kv;
    TSetupKvZusBild zus;
    ASSERT_TRUE(LeseSetupsAusRecords(kv, zus).ok);
    // The baseline is taken after a load of the same empty records, so the second load differs
    // from the first in nothing but the four fields written below.
    const bool schatten = oSetups->getAnimation()->MitSchatten;
    const bool glossan = oSetups->getLayout()->ZeigeGlossan_kv6;
    const bool orte = oSetups->getKarten()->StartOrtealle;
    kv.Schreibe(K::nMitSchatten, true);
    kv.Schreibe(K::nZeigeGlossan, false);
    kv.Schreibe(K::nstartortealle, true);
    kv.Schreibe(K::startklflaggen, true);
    ASSERT_TRUE(LeseSetupsAusRecords(kv, zus).ok);
    EXPECT_EQ(oSetups->getAnimation()->MitSchatten, schatten);
    EXPECT_EQ(oSetups->getLayout()->ZeigeGlossan_kv6, glossan);
    EXPECT_EQ(oSetups->getKarten()->StartOrtealle, orte);
    EXPECT_TRUE(orte);
}

// Covers settings whose stored form is not a plain copy: values that are recoded, cut, split over
// fields, checked on load or derived from others. All are set at once, so two settings sharing a
// byte by mistake would disturb each other here.
TEST_F(StoreRegeln, ComputedSettingsSurviveSaveAndLoad) {
    TSetupBereiche b = Bereiche();
    b.Layout.StartBildNr = 17;
    b.Layout.zeilenabstandAltUndLog = 2;
    b.Layout.Hauptfoto_geaendert = true;
    b.Layout.FarbschemaIntern = eFarbschemaNachtKV7;
    b.Layout.LE_FontskalSchalter = true;
    // Stored as 3 and turned back into 0 by the load, as the checks below show.
    b.Animation.SortDatumVierteljahr = 0;
    b.Zusatzfelder.M[2].Name = u"ABCDEFGHIJKLMNOPQRSTUVWXYZ1234";  // 30 characters
    b.Zusatzfelder.L[10].Name = u"Kurz";
    String texte;
    // Eleven times two characters plus 578 make 600. All eleven semicolons lie in the first 22
    // characters, so cutting the end loses none of the twelve texts' separators.
    for (int i = 0; i < 11; ++i) texte += u"t;";
    texte += String(578, u'k');  // 600 characters, twelve texts
    b.Geraete.Keyer.Texte1 = texte;
    b.Geraete.Keyer.Keyer_Typ = eKeyerWinKey;
    // Transceivers 3 and 4 have mode tables of their own only in the program's own fields. Without
    // those the load would copy the table of transceiver 1 over these values.
    b.Geraete.CAT.EinCAT[3].modetrx[2] = u"USB3";
    b.Geraete.CAT.EinCAT[4].modeprog[6] = u"FM4";
    b.Extern.Callbook.EinCB[1].User = u"user1";
    b.Extern.Callbook.EinCB[7].User = u"user7";
    b.Labels.AnsichtListe = 2;
    // An empty record loads as true, so false needs a stored value of its own; the record holds 2
    // for it.
    b.Weitere.iSucheSenden = false;
    b.Weitere.MitNull = true;
    // 200 is not accepted as a field number and comes back as 0, whereas 255 in the next entry is
    // valid and stays.
    b.Weitere.AuswahlQSOEintraegeNur[1].FeldNr = 200;
    b.Weitere.AuswahlQSOEintraegeNur[2].FeldNr = 255;
    b.Weitere.AuswahlQSOEintraegeNicht[3].opNr = 5;
    b.QSL.QSLart[2] = u"Büro";
    // The load must add this mark to BestaetigtZeichen behind the fixed JjYyV, otherwise QSOs
    // confirmed with a B would not be recognised.
    b.QSL.QSLbestaetigt[2] = u'B';
    b.Karten.FarbenPol_tca[5][1] = 0x02123456;
    b.Karten.FarbenPhysBasis_tca[7][20] = 0x02654321;
    b.Karten.FarbenDL_tca[2][3] = 0x02111111;
    b.Statistik.Diagramm.DHintergrundColor_gc = 0x02ABCDEF;
    // The load builds Name_ from VVName, a blank and VNName, which gives "Hans Muster".
    b.EigDaten.VVName = u"Hans";
    b.Statistik.KarteDashboard = u"E";
    b.EigDaten.VNName = u"Muster";
    Setzen(b);
    // This array is a global and no part of the settings object. Its index starts at 0, so entry 8
    // holds the ninth width.
    GlobQuickCheckBreiten = {1, 2, 3, 4, 5, 6, 7, 8, 9};

    const Kreislauf k = SpeichernUndLaden();
    const TSetupBereiche n = Bereiche();
    // The save stamps the date itself, taken from the fake's clock; no setting supplies it.
    EXPECT_EQ(k.kv.Lies(K::StartBilddatum), fake.heute);
    EXPECT_EQ(n.Layout.StartBildNr, 17);
    EXPECT_EQ(n.Layout.zeilenabstandAltUndLog, 2);
    // The load also derives the global line factor: spacing 2 gives 1.7.
    EXPECT_EQ(GlobZeilenFaktor, 1.7);
    EXPECT_TRUE(n.Layout.Hauptfoto_geaendert);
    EXPECT_EQ(n.Layout.FarbschemaIntern, eFarbschemaNachtKV7);
    // The scheme is stored by name and not by its enum number, so the names are part of the record
    // format.
    EXPECT_EQ(k.zus.Lies(Z::Farbschema), "NachtKV7");
    EXPECT_TRUE(n.Layout.LE_FontskalSchalter);
    EXPECT_EQ(k.zus.Lies(Z::SortDatumVierteljahr_KV7), 3);
    EXPECT_EQ(n.Animation.SortDatumVierteljahr, 0);
    // The 30 letters and digits come back as the first 24, A to X.
    EXPECT_EQ(n.Zusatzfelder.M[2].Name, u"ABCDEFGHIJKLMNOPQRSTUVWX");
    EXPECT_EQ(n.Zusatzfelder.L[10].Name, u"Kurz");
    // The text is stored in two halves of 255 characters, so 510 of the 600 survive.
    EXPECT_EQ(n.Geraete.Keyer.Texte1, texte.substr(0, 510));
    EXPECT_EQ(n.Geraete.Keyer.Keyer_Typ, eKeyerWinKey);
    EXPECT_EQ(n.Geraete.CAT.EinCAT[3].modetrx[2], u"USB3");
    EXPECT_EQ(n.Geraete.CAT.EinCAT[4].modeprog[6], u"FM4");
    EXPECT_EQ(n.Extern.Callbook.EinCB[1].User, u"user1");
    EXPECT_EQ(n.Extern.Callbook.EinCB[7].User, u"user7");
    EXPECT_EQ(n.Labels.AnsichtListe, 2);
    EXPECT_FALSE(n.Weitere.iSucheSenden);
    EXPECT_EQ(k.zus.Lies(Z::iSucheSenden_KV7), 2);
    EXPECT_TRUE(n.Weitere.MitNull);
    EXPECT_EQ(n.Weitere.AuswahlQSOEintraegeNur[1].FeldNr, 0);
    EXPECT_EQ(n.Weitere.AuswahlQSOEintraegeNur[2].FeldNr, 255);
    EXPECT_EQ(n.Weitere.AuswahlQSOEintraegeNicht[3].opNr, 5);
    EXPECT_EQ(n.QSL.QSLart[2], u"Büro");
    EXPECT_EQ(n.QSL.QSLbestaetigt[2], u'B');
    EXPECT_EQ(n.QSL.BestaetigtZeichen.substr(0, 5), u"JjYyV");
    EXPECT_NE(n.QSL.BestaetigtZeichen.find(u'B'), String::npos);
    EXPECT_EQ(n.Karten.FarbenPol_tca[5][1], 0x02123456);
    EXPECT_EQ(n.Karten.FarbenPhysBasis_tca[7][20], 0x02654321);
    EXPECT_EQ(n.Karten.FarbenDL_tca[2][3], 0x02111111);
    EXPECT_EQ(n.Statistik.Diagramm.DHintergrundColor_gc, 0x02ABCDEF);
    EXPECT_EQ(n.EigDaten.Name_, u"Hans Muster");
    EXPECT_EQ(n.Statistik.KarteDashboard, u"E");
    EXPECT_EQ(GlobQuickCheckBreiten[8], 9);
}

// Records written without the program's own fields have to load with the substitutes and repairs
// checked here, each of which starts from a value placed in an otherwise empty image.
TEST_F(StoreRegeln, OlderRecordsKeepTheirBehaviour) {
    TSetupKvBild kv;
    TSetupKvZusBild zus;
    // Transceivers 3 and 4 take the mode tables of transceiver 1 in a record without own fields.
    zus.Schreibe(Z::catmodetrx11, "LSB");
    // Keyer halves with few semicolons are padded to six texts each.
    zus.Schreibe(Z::Keyer_Texte1_1, "a;b");
    zus.Schreibe(Z::Keyer_Texte1_2, "c");
    // FT4 as a main mode is taken out of the sub-mode lists.
    zus.Schreibe(Z::Modertty, "FT4");
    zus.Schreibe(Z::ModiZus[2], "PSK;FT4;FT8");
    zus.Schreibe(Z::auswFeldnur1, 200);
    // No known keyer type has this number, so the load falls back to eKeyerNone instead of casting
    // it into the enum.
    zus.Schreibe(Z::KeyerTyp, 7);
    ASSERT_TRUE(LeseSetupsAusRecords(kv, zus).ok);
    const auto& G = *oSetups->getGeraete();
    EXPECT_EQ(G.CAT.EinCAT[3].modetrx[1], u"LSB");
    EXPECT_EQ(G.CAT.EinCAT[4].modetrx[1], u"LSB");
    // Each half must carry six semicolons. "a;b" has one and gets five more, "c" has none and gets
    // six, so the text of the second half starts in seventh place.
    EXPECT_EQ(G.Keyer.Texte1, u"a;b;;;;;c;;;;;;");
    EXPECT_EQ(G.Keyer.Keyer_Typ, eKeyerNone);
    const TSetupModi m = SetupStoreDienste().ModiLesen();
    // The lists are shifted by one: entry 2 of the record arrives as entry 1 of the service.
    EXPECT_EQ(m.ModiZus[1], u"PSK;FT8");
    // All lists are searched, because the default of entry 4 in an empty record is "FT4;FT8" and
    // must lose its FT4 as well.
    for (const String& s : m.ModiZus) EXPECT_EQ(s.find(u"FT4"), String::npos) << StringToAnsi(s);
    EXPECT_EQ(oSetups->getWeitere()->AuswahlQSOEintraegeNur[1].FeldNr, 0);

    // Eleven semicolons: the halves are joined unchanged.
    zus.Schreibe(Z::Keyer_Texte1_1, "1;2;3;4;5;6;");
    // Six semicolons in the first half and five here make the eleven that twelve texts need, so no
    // padding may be added.
    zus.Schreibe(Z::Keyer_Texte1_2, "7;8;9;10;11;12");
    ASSERT_TRUE(LeseSetupsAusRecords(kv, zus).ok);
    EXPECT_EQ(oSetups->getGeraete()->Keyer.Texte1, u"1;2;3;4;5;6;7;8;9;10;11;12");
}

// Older halves longer than the cut holds: every load and save gives the same bytes.
TEST_F(StoreRegeln, OlderKeyerTextsStayWholeThroughLoadAndSave) {
    // Padding makes the joined text 255 + 6 + 255 + 6 = 522 characters, more than the 510 that two
    // halves hold. A plain cut at 255 would put the six added semicolons at the head of the second
    // half and push out the last letters.
    TSetupKvBild kv;
    TSetupKvZusBild zus;
    zus.Schreibe(Z::Keyer_Texte1_1, AnsiString(255, 'a'));
    zus.Schreibe(Z::Keyer_Texte1_2, AnsiString(255, 'b'));
    zus.Schreibe(Z::Keyer_Texte2_1, "CQ;TEST");
    const String text1 = String(255, u'a') + u";;;;;;" + String(255, u'b') + u";;;;;;";
    TSetupKvZusBild erstes;
    for (int runde = 1; runde <= 3; ++runde) {
        SCOPED_TRACE(runde);
        ASSERT_TRUE(LeseSetupsAusRecords(kv, zus).ok);
        EXPECT_EQ(oSetups->getGeraete()->Keyer.Texte1, text1);
        // "CQ;TEST" gets five semicolons and the empty second half six, eleven behind TEST in all.
        EXPECT_EQ(oSetups->getGeraete()->Keyer.Texte2, u"CQ;TEST;;;;;;;;;;;");
        ASSERT_TRUE(SchreibeSetupsInRecords(kv, zus, false, true));
        EXPECT_EQ(zus.Lies(Z::Keyer_Texte1_1), AnsiString(255, 'a'));
        EXPECT_EQ(zus.Lies(Z::Keyer_Texte1_2), AnsiString(255, 'b'));
        // The padding belongs to the loaded text only. The record keeps the short form it had.
        EXPECT_EQ(zus.Lies(Z::Keyer_Texte2_1), "CQ;TEST");
        // The first save fixes the expected image. Comparing whole images afterwards shows that
        // load and save have settled, even in fields this test does not name.
        if (runde == 1) erstes = zus;
        else EXPECT_EQ(zus, erstes);
        // The next round then starts with settings that can only come from the images.
        NeuStarten();
    }
}

// Each case starts from marker values in fresh images, so a marker still there after the save
// means that the field was left out. The first flag holds back the layout, the second one admits
// the window colours.
TEST_F(StoreRegeln, SaveConditionsLeaveStoredValues) {
    struct Fall {
        bool layoutBehalten, fensterfarben;
        bool layoutGeschrieben, farbenGeschrieben;
    };
    const Fall faelle[] = {{true, false, false, false}, {false, true, true, true}, {false, false, true, false}};
    for (const Fall& f : faelle) {
        TSetupKvBild kv;
        TSetupKvZusBild zus;
        kv.Schreibe(K::LayoutKv5_, 1);
        kv.Schreibe(K::DesktopColor_, 0x11);
        kv.Schreibe(K::DesktopColorKV5, 0x22);
        kv.Schreibe(K::MenueColor, 0x33);
        kv.Schreibe(K::Listencolor1, 0x44);
        oSetups->getLayout()->LayoutKv5_intern = 1;  // stored generation 0 wanted
        oSetups->getLayout()->MenueColor_gc = 0x02000055;
        ASSERT_TRUE(SchreibeSetupsInRecords(kv, zus, f.layoutBehalten, f.fensterfarben));
        // The stored generation starts at 1 and a written layout turns it into 0, so the
        // comparison tells whether it was written.
        EXPECT_EQ(kv.Lies(K::LayoutKv5_) == 0, f.layoutGeschrieben);
        // The generation changed, so neither desktop colour is written in this save.
        EXPECT_EQ(kv.Lies(K::DesktopColor_), 0x11);
        EXPECT_EQ(kv.Lies(K::DesktopColorKV5), 0x22);
        EXPECT_EQ(kv.Lies(K::MenueColor) == 0x02000055, f.farbenGeschrieben);
        // The test sets no value for this colour and so asks only whether the marker is gone.
        EXPECT_EQ(kv.Lies(K::Listencolor1) != 0x44, f.farbenGeschrieben);
    }
}

// A path is stored whole or not at all, because a shortened one would point to another place. The
// save itself still succeeds, keeps the path stored before and tells the user.
TEST_F(StoreRegeln, TooLongPathIsRefusedWithAMessage) {
    TSetupKvBild kv;
    TSetupKvZusBild zus;
    zus.Schreibe(Z::ImportPfad, "/alt");
    // 301 characters, while the single length byte of a stored text cannot express more than 255.
    const String lang = u"/" + String(300, u'x');
    oSetups->getWeitere()->ImportPfadManuell = lang;
    oSetups->getWeitere()->DOK = u"egal";
    ASSERT_TRUE(SchreibeSetupsInRecords(kv, zus, false, true));
    EXPECT_EQ(zus.Lies(Z::ImportPfad), "/alt");
    ASSERT_EQ(fake.meldungen.size(), 1u);
    // The message names the complete path, so the user can see which entry was refused.
    EXPECT_NE(fake.meldungen[0].find(lang), String::npos);
    // Characters the stored code page lacks would change the path: refused as well.
    fake.meldungen.clear();
    oSetups->getWeitere()->ImportPfadManuell = u"/daten/\u4E2D";
    ASSERT_TRUE(SchreibeSetupsInRecords(kv, zus, false, true));
    EXPECT_EQ(zus.Lies(Z::ImportPfad), "/alt");
    EXPECT_EQ(fake.meldungen.size(), 1u);
    // A valid path again, so the last save is about the plain text only.
    oSetups->getWeitere()->ImportPfadManuell = u"/daten/import";
    // A plain text is cut to its field as the record dictates.
    oSetups->getEigDaten()->VOrt = String(60, u'o');
    ASSERT_TRUE(SchreibeSetupsInRecords(kv, zus, false, true));
    // 60 characters are cut to the 50 of the field; for an ordinary text this is accepted without
    // refusal.
    EXPECT_EQ(kv.Lies(K::VOrt), std::string(50, 'o'));
}

TEST_F(StoreRegeln, PasswordsGoToTheCredentialStoreOnly) {
    oSetups->getExtern()->Callbook.EinCB[3].PW = u"geheim3";
    oSetups->getExtern()->Callbook.EinCB[5].PW = u"geheim5";
    TSetupKvBild kv;
    TSetupKvZusBild zus;
    // An older clear text is planted first, so the save has to empty the field actively and not
    // merely leave it alone.
    zus.Schreibe(Z::qrzcom_pw1, "alt");
    ASSERT_TRUE(SchreibeSetupsInRecords(kv, zus, false, true));
    EXPECT_EQ(zus.Lies(Z::qrzcom_pw1), "");
    EXPECT_EQ(zus.Lies(Z::qrzcom_pw2), "");
    EXPECT_EQ(fake.passwoerter[SetupPasswortKonto(3)], u"geheim3");
    EXPECT_EQ(fake.passwoerter[SetupPasswortKonto(5)], u"geheim5");
    // Searches the raw image from end to end, since a password could also land in bytes that no
    // field read above would show.
    const std::string roh(reinterpret_cast<const char*>(zus.Bytes().data()), zus.Bytes().size());
    EXPECT_EQ(roh.find("geheim"), std::string::npos);

    NeuStarten();
    ASSERT_TRUE(LeseSetupsAusRecords(kv, zus).ok);
    // The record fields are empty by now, so after the restart only the credential store can
    // deliver the value.
    EXPECT_EQ(oSetups->getExtern()->Callbook.EinCB[3].PW, u"geheim3");
    EXPECT_EQ(oSetups->getExtern()->Callbook.EinCB[5].PW, u"geheim5");

    // A cleared password is removed from the store.
    oSetups->getExtern()->Callbook.EinCB[5].PW.clear();
    ASSERT_TRUE(SchreibeSetupsInRecords(kv, zus, false, true));
    // An entry left behind would bring the deleted password back with the next load.
    EXPECT_EQ(fake.passwoerter.count(SetupPasswortKonto(5)), 0u);
    for (const String& z : Protokoll()) EXPECT_EQ(z.find(u"geheim"), String::npos);
}

TEST_F(StoreRegeln, OldClearPasswordMovesIntoTheStoreOnce) {
    TSetupKvBild kv;
    TSetupKvZusBild zus;
    // The old password is spread over two fields: the first 20 characters here, the rest in the
    // next one. The load joins them to one password before it stores it.
    zus.Schreibe(Z::qrzcom_pw1, "abcdefghij0123456789");
    zus.Schreibe(Z::qrzcom_pw2, "XYZ");
    TSetupKvZusBild neu;
    const TSetupLeseErgebnis e = LeseSetupsAusRecords(kv, zus, &neu);
    ASSERT_TRUE(e.ok);
    // The load does not write the table itself. It fills neu with the cleaned image and leaves it
    // to the caller to write that back when this flag is set.
    EXPECT_TRUE(e.zusZurueckschreiben);
    EXPECT_EQ(oSetups->getExtern()->Callbook.EinCB[3].PW, u"abcdefghij0123456789XYZ");
    EXPECT_EQ(fake.passwoerter[SetupPasswortKonto(3)], u"abcdefghij0123456789XYZ");
    EXPECT_EQ(neu.Lies(Z::qrzcom_pw1), "");
    EXPECT_EQ(neu.Lies(Z::qrzcom_pw2), "");
    // Apart from the two fields the image is unchanged.
    TSetupKvZusBild vergleich = zus;
    vergleich.Schreibe(Z::qrzcom_pw1, "");
    vergleich.Schreibe(Z::qrzcom_pw2, "");
    // Comparing whole images proves that the cleaned one differs in the two password fields and
    // nowhere else, so writing it back loses no other setting.
    EXPECT_EQ(neu, vergleich);
    // Once in the store, the cleared record reads it from there.
    const TSetupLeseErgebnis e2 = LeseSetupsAusRecords(kv, neu, &neu);
    // Nothing is left to move, so no further write is asked for. The same image served as input
    // and output of this load.
    EXPECT_FALSE(e2.zusZurueckschreiben);
    EXPECT_EQ(oSetups->getExtern()->Callbook.EinCB[3].PW, u"abcdefghij0123456789XYZ");
}

// Load and save treat the old clear text differently when the credential store cannot be reached:
// the load leaves the record as it is but does not use the password, the save empties the field
// all the same.
TEST_F(StoreRegeln, WithoutCredentialStoreNoPasswordIsKept) {
    fake.passwortspeicherErreichbar = false;
    TSetupKvBild kv;
    TSetupKvZusBild zus;
    zus.Schreibe(Z::qrzcom_pw1, "klar");
    TSetupKvZusBild neu;
    const TSetupLeseErgebnis e = LeseSetupsAusRecords(kv, zus, &neu);
    ASSERT_TRUE(e.ok);
    EXPECT_FALSE(e.zusZurueckschreiben);  // the old value stays where it is, nothing is lost
    EXPECT_TRUE(oSetups->getExtern()->Callbook.EinCB[3].PW.empty());
    // Exactly one message for the load, and the failure has to appear in the log too.
    ASSERT_EQ(fake.meldungen.size(), 1u);
    ASSERT_FALSE(Protokoll().empty());

    fake.meldungen.clear();
    oSetups->getExtern()->Callbook.EinCB[3].PW = u"neu";
    ASSERT_TRUE(SchreibeSetupsInRecords(kv, zus, false, true));
    // The new password is not put into the record as a substitute. The user learns from the
    // message that it was not kept.
    EXPECT_EQ(zus.Lies(Z::qrzcom_pw1), "");
    EXPECT_EQ(fake.meldungen.size(), 1u);
    for (const String& z : Protokoll()) {
        EXPECT_EQ(z.find(u"klar"), String::npos);
    }
}

TEST_F(StoreRegeln, RegistryValuesAndFolderListTravelWithTheSettings) {
    auto& c = *oSetups->getClusterFenster();
    // The three values sit at the start, in the middle and at the end of the joined list, and one
    // is negative, so a shifted position or a lost sign would show.
    c.clusterSplitterKarteStatHauptMaxHochkant = -5;
    c.zaradorStateZoom = 3;
    c.clusterSplitterBrowZoomBreit = 77;
    oSetups->getExtern()->Web.SynchronisationIP = u"192.0.2.1";
    oSetups->getZusatzfelder()->L[4].Liste = u"/listen/l4.txt";
    SpeichernUndLaden();
    // All values go into one registry string separated by semicolons. Only the position tells
    // which setting a number belongs to, so the order must stay as it is.
    EXPECT_EQ(fake.registry[u"ClusterF"], u"-5;0;0;0;0;0;0;0;0;0;0;0;0;0;3;0;0;0;0;0;77");
    EXPECT_EQ(oSetups->getClusterFenster()->clusterSplitterKarteStatHauptMaxHochkant, -5);
    EXPECT_EQ(oSetups->getClusterFenster()->zaradorStateZoom, 3);
    EXPECT_EQ(oSetups->getClusterFenster()->clusterSplitterBrowZoomBreit, 77);
    EXPECT_EQ(oSetups->getExtern()->Web.SynchronisationIP, u"192.0.2.1");
    EXPECT_EQ(oSetups->getZusatzfelder()->L[4].Liste, u"/listen/l4.txt");
}

TEST_F(StoreRegeln, EqualNeighbouringExternalLogsAreMerged) {
    auto& d = SetupStoreDienste();
    // An entry consists of the short name, a semicolon and the path. Entries 3 and 4 are equal,
    // entry 1 has no short name.
    d.VerzeichnisSchreiben(false, 3, u"X;/a.adi");
    d.VerzeichnisSchreiben(false, 4, u"X;/a.adi");
    d.VerzeichnisSchreiben(false, 1, u";/b.adi");
    TSetupKvBild kv;
    TSetupKvZusBild zus;
    ASSERT_TRUE(LeseSetupsAusRecords(kv, zus).ok);
    const auto& L = oSetups->getExtern()->ExterneLogs.EinExternLog;
    EXPECT_EQ(L[3].Pfad, u"/a.adi");
    // The lower entry of the equal pair stays and its neighbour is emptied.
    EXPECT_TRUE(L[4].Pfad.empty());
    // A missing short name is made up from the translated word and the entry's number. Going
    // through Uebersetze keeps the check independent of the language in use.
    EXPECT_EQ(L[1].Kuerzel, Uebersetze(u"Datei") + u" 1");
}

TEST_F(StoreRegeln, StoredSchemeNamesGiveTheirSchemes) {
    struct Fall {
        const char* name;
        enumFarbschema schema;
    };
    // Names are compared with regard to case: "buntkv7" is unknown and gives the same default as
    // an empty name.
    const Fall faelle[] = {{"BuntKV7", eFarbschemaBuntKV7},   {"buntkv7", eFarbschemaBuntKV5},
                           {"Nacht", eFarbschemaNachtKV5},    {"NachtKV7", eFarbschemaNachtKV7},
                           {"Windows10", eFarbschemaKontrastKV5}, {"", eFarbschemaBuntKV5}};
    for (const Fall& f : faelle) {
        TSetupKvBild kv;
        TSetupKvZusBild zus;
        zus.Schreibe(Z::Farbschema, f.name);
        ASSERT_TRUE(LeseSetupsAusRecords(kv, zus).ok);
        EXPECT_EQ(oSetups->getLayout()->FarbschemaIntern, f.schema) << f.name;
        // The contrast scheme must also be remembered as the last layout, which the load does in
        // the same step.
        if (f.schema == eFarbschemaKontrastKV5) {
            EXPECT_EQ(oSetups->getLayout()->LastKV6Layout, eFarbschemaKontrastKV5);
        }
    }
    // The old generation marker gives the oldest scheme.
    TSetupKvBild kv;
    TSetupKvZusBild zus;
    // The marker outranks the name: "BuntKV7" is stored as well and has no effect.
    kv.Schreibe(K::LayoutKv5_, 1);
    zus.Schreibe(Z::Farbschema, "BuntKV7");
    ASSERT_TRUE(LeseSetupsAusRecords(kv, zus).ok);
    EXPECT_EQ(oSetups->getLayout()->FarbschemaIntern, eFarbschemaKV2);
}

// If a device setting has a value the record has no form for, the save skips its fields. The last
// valid choice stays stored and is not replaced by a made-up one.
TEST_F(StoreRegeln, OutOfRangeDeviceValuesLeaveTheStoredFields) {
    TSetupKvBild kv;
    TSetupKvZusBild zus;
    zus.Schreibe(Z::KeyerTyp, 3);
    zus.Schreibe(Z::nCat_Standardtimer1, true);
    zus.Schreibe(Z::nCat_Standardtimer2, true);
    oSetups->getGeraete()->Keyer.Keyer_Typ = static_cast<enumKeyerTyp>(5);
    oSetups->getGeraete()->CAT.CAT_standardtimer = 3;
    ASSERT_TRUE(SchreibeSetupsInRecords(kv, zus, false, true));
    EXPECT_EQ(zus.Lies(Z::KeyerTyp), 3);
    EXPECT_TRUE(zus.Lies(Z::nCat_Standardtimer1));
    EXPECT_TRUE(zus.Lies(Z::nCat_Standardtimer2));
    // A valid value writes both flags: 1 gives false and true. As both were true before, the first
    // one shows that the write took place.
    oSetups->getGeraete()->CAT.CAT_standardtimer = 1;
    ASSERT_TRUE(SchreibeSetupsInRecords(kv, zus, false, true));
    EXPECT_FALSE(zus.Lies(Z::nCat_Standardtimer1));
    EXPECT_TRUE(zus.Lies(Z::nCat_Standardtimer2));
}

TEST_F(StoreRegeln, OldPhysicalPaletteNineIsReset) {
    TSetupKvBild kv;
    TSetupKvZusBild zus;
    kv.Schreibe(K::farbenindexphysbunt, 1);
    zus.Schreibe(Z::farbenphysBasis2[5][1], 0x02974C25);  // row 9
    // This row loads as palette 9. Had the load taken it over, this colour would turn up in
    // FarbenPhysBasis_tca[9][2].
    zus.Schreibe(Z::farbenphysBasis2[5][2], 0x02010101);
    ASSERT_TRUE(LeseSetupsAusRecords(kv, zus).ok);
    // Produces the expected palette with the program's own reset. It is copied by value, because
    // the load below works on the same array again.
    oSetups->ResetAllgKartenPalettePhys(9);
    const TKartenPalette standard = oSetups->getKarten()->FarbenPhysBasis_tca[9];
    ASSERT_TRUE(LeseSetupsAusRecords(kv, zus).ok);
    EXPECT_EQ(oSetups->getKarten()->FarbenPhysBasis_tca[9], standard);
    EXPECT_NE(oSetups->getKarten()->FarbenPhysBasis_tca[9][2], 0x02010101);
}

TEST_F(StoreRegeln, PageMenuCallSignsLiveInTheTailAndStartEmpty) {
    EXPECT_EQ(oSetups->getLayout()->PagesMenueRufzeichen, u"");
    oSetups->getLayout()->PagesMenueRufzeichen = u"DL1ABC, DK0XY";
    Kreislauf k = SpeichernUndLaden();
    EXPECT_EQ(oSetups->getLayout()->PagesMenueRufzeichen, u"DL1ABC, DK0XY");
    EXPECT_EQ(k.zus.Lies(E::PagesMenueRufzeichen), "DL1ABC, DK0XY");
    // A record from before the program's own fields: the bytes there are not read.
    k.zus.Schreibe(E::Kennung, 0);
    ASSERT_TRUE(LeseSetupsAusRecords(k.kv, k.zus).ok);
    EXPECT_EQ(oSetups->getLayout()->PagesMenueRufzeichen, u"");
}

// The path has two places: a field of the program's own that takes it in full, and the old field,
// which is written only if the path fits. Too long for the old one is therefore no loss and raises
// no message.
TEST_F(StoreRegeln, LastBackupFolderIsKeptInFull) {
    oSetups->getBackup()->BackupautoLastpfad = u"/home/funk/Sicherung/auto";
    Kreislauf k = SpeichernUndLaden();
    EXPECT_EQ(oSetups->getBackup()->BackupautoLastpfad, u"/home/funk/Sicherung/auto");
    EXPECT_EQ(k.zus.Lies(Z::backupautolastpfad), "");  // too long for the old field, left alone
    EXPECT_TRUE(fake.meldungen.empty());
    oSetups->getBackup()->BackupautoLastpfad = u"/b";
    k = SpeichernUndLaden();
    // A short path goes into the old field as well.
    EXPECT_EQ(k.zus.Lies(Z::backupautolastpfad), "/b");
    EXPECT_EQ(oSetups->getBackup()->BackupautoLastpfad, u"/b");
}

TEST_F(StoreRegeln, TheEntryHelpAddressTravelsWithTheSettings) {
    // Taken before the change, so the default need not be repeated here as a literal.
    const String standard = oSetups->getWeitere()->LEHilfeAdresse;
    ASSERT_FALSE(standard.empty());
    oSetups->getWeitere()->LEHilfeAdresse = u"https://hilfe.example.org/eingabe.htm";
    Kreislauf k = SpeichernUndLaden();
    EXPECT_EQ(oSetups->getWeitere()->LEHilfeAdresse, u"https://hilfe.example.org/eingabe.htm");
    // A record from before the field: the default address.
    k.zus.Schreibe(E::Kennung, 2);
    ASSERT_TRUE(LeseSetupsAusRecords(k.kv, k.zus).ok);
    EXPECT_EQ(oSetups->getWeitere()->LEHilfeAdresse, standard);
}

TEST_F(StoreRegeln, DataMaintainerCallSignsTravelWithTheSettings) {
    EXPECT_EQ(oSetups->getWeitere()->DatenpflegeCalls, String());
    oSetups->getWeitere()->DatenpflegeCalls = u"DK0XX DL1ABC";
    Kreislauf k = SpeichernUndLaden();
    EXPECT_EQ(oSetups->getWeitere()->DatenpflegeCalls, u"DK0XX DL1ABC");
    // Every save writes the current mark, which tells the load which own fields the record
    // contains. A new own field needs a higher mark, and this number changes with it.
    EXPECT_EQ(k.zus.Lies(E::Kennung), 5);
    // A record of an earlier mark holds none; the call signs then read as none.
    k.zus.Schreibe(E::Kennung, 1);
    ASSERT_TRUE(LeseSetupsAusRecords(k.kv, k.zus).ok);
    EXPECT_EQ(oSetups->getWeitere()->DatenpflegeCalls, String());
    // A list the field cannot hold keeps the stored one.
    k.zus.Schreibe(E::Kennung, 3);
    // Mark 3 already includes the list, so the call signs stored by the first save are back before
    // the overlong list is tried.
    ASSERT_TRUE(LeseSetupsAusRecords(k.kv, k.zus).ok);
    // As with paths, a list that does not fit is refused as a whole, since a cut could leave half
    // a call sign behind.
    oSetups->getWeitere()->DatenpflegeCalls = String(300, u'D');
    ASSERT_TRUE(SchreibeSetupsInRecords(k.kv, k.zus, false, true));
    EXPECT_EQ(k.zus.Lies(E::DatenpflegeCalls), "DK0XX DL1ABC");
    // Matching the own call sign ignores case and takes blanks, commas and semicolons as separators.
    oSetups->getWeitere()->DatenpflegeCalls = u"dk0xx;dl1abc";
    // The blanks around the own call sign must not prevent the match.
    oSetups->GlobCall_ = u" DL1ABC ";
    EXPECT_TRUE(oSetups->IstDatenpflegeCall());
    // The start of a listed call sign is no match; entries are compared whole.
    oSetups->GlobCall_ = u"DL1AB";
    EXPECT_FALSE(oSetups->IstDatenpflegeCall());
    oSetups->GlobCall_ = String();
    // Splitting a blank list must not yield an empty entry, or a station without a call sign would
    // count as a maintainer.
    oSetups->getWeitere()->DatenpflegeCalls = u" ";
    EXPECT_FALSE(oSetups->IstDatenpflegeCall());
}

// The maintainer list and the transfer list are separate rights: each has its own field, its own
// query and its own first mark, and a call sign in one gains nothing in the other.
TEST_F(StoreRegeln, TheTransferCallSignsTravelWithTheSettingsAndStartEmpty) {
    EXPECT_EQ(oSetups->getWeitere()->DatenpflegeCallsUebernahme, String());
    oSetups->getWeitere()->DatenpflegeCalls = u"DK0XX";
    oSetups->getWeitere()->DatenpflegeCallsUebernahme = u"DL1ABC";
    Kreislauf k = SpeichernUndLaden();
    EXPECT_EQ(oSetups->getWeitere()->DatenpflegeCallsUebernahme, u"DL1ABC");
    EXPECT_EQ(oSetups->getWeitere()->DatenpflegeCalls, u"DK0XX");
    // Listed for the transfer only, so the first query must say yes and the second no. The small
    // letters show that case does not matter here either.
    oSetups->GlobCall_ = u"dl1abc";
    EXPECT_TRUE(oSetups->IstDatenpflegeCallUebernahme());
    EXPECT_FALSE(oSetups->IstDatenpflegeCall());
    // A record of mark 3 holds the maintainer call signs but no transfer call signs.
    k.zus.Schreibe(E::Kennung, 3);
    ASSERT_TRUE(LeseSetupsAusRecords(k.kv, k.zus).ok);
    EXPECT_EQ(oSetups->getWeitere()->DatenpflegeCallsUebernahme, String());
    EXPECT_EQ(oSetups->getWeitere()->DatenpflegeCalls, u"DK0XX");
    oSetups->GlobCall_ = String();
}

TEST_F(StoreRegeln, TheClustersShortFormCallsAndPlaceholderLocatorsTravelWithTheSettings) {
    EXPECT_EQ(oSetups->getWeitere()->ClusterKurzformCalls, String());
    // Compared with a newly built object, so the test stays valid if the default list is changed.
    EXPECT_EQ(oSetups->getWeitere()->ClusterPlatzhalterLocs, ToSetupWeitere().ClusterPlatzhalterLocs);
    oSetups->getWeitere()->ClusterKurzformCalls = u"DL1ABC, DK0XX";
    oSetups->getWeitere()->ClusterPlatzhalterLocs = u"JO31AA";
    Kreislauf k = SpeichernUndLaden();
    EXPECT_EQ(oSetups->getWeitere()->ClusterKurzformCalls, u"DL1ABC, DK0XX");
    EXPECT_EQ(oSetups->getWeitere()->ClusterPlatzhalterLocs, u"JO31AA");
    oSetups->GlobCall_ = u"dk0xx";
    EXPECT_TRUE(oSetups->IstClusterKurzformCall());
    EXPECT_TRUE(oSetups->IstClusterPlatzhalterLoc(u"jo31aa"));
    EXPECT_FALSE(oSetups->IstClusterPlatzhalterLoc(u"JO40AA"));
    // An empty locator is not a placeholder, whatever the list contains.
    EXPECT_FALSE(oSetups->IstClusterPlatzhalterLoc(String()));
    // A record of mark 4 predates both lists: none for the short form, the defaults for the squares.
    k.zus.Schreibe(E::Kennung, 4);
    ASSERT_TRUE(LeseSetupsAusRecords(k.kv, k.zus).ok);
    // The two lists differ when the record lacks them: the call signs become empty, the locators
    // return to their defaults.
    EXPECT_EQ(oSetups->getWeitere()->ClusterKurzformCalls, String());
    EXPECT_EQ(oSetups->getWeitere()->ClusterPlatzhalterLocs, ToSetupWeitere().ClusterPlatzhalterLocs);
    // The own call sign is still dk0xx, so the answer changed only because the list is empty.
    EXPECT_FALSE(oSetups->IstClusterKurzformCall());
    oSetups->GlobCall_ = String();
}

// Runs three stations through save and load. The own call sign is taken over without blanks and in
// capitals, and a prefix is cleared only if the call sign contains it.
TEST_F(StoreRegeln, TheOwnCallComesFromTheStationRecordBeforeAPrefixItHoldsIsCleared) {
    struct Fall {
        const char16_t* call;
        const char16_t* praefix;
        const char16_t* global;
        const char16_t* praefixNachher;
    };
    // "PA" does not occur in DL1XYZ and stays, "DL" does and is cleared. An empty call sign
    // contains no prefix, so "PA" stays there too.
    for (const Fall& f : {Fall{u" dl1xyz ", u"PA", u"DL1XYZ", u"PA"}, Fall{u"DL1XYZ", u"DL", u"DL1XYZ", u""},
                          Fall{u"", u"PA", u"", u"PA"}}) {
        oSetups->getEigDaten()->VRufzeichen = f.call;
        oSetups->getEigDaten()->CallPrefix = f.praefix;
        // Emptied first, so a call sign found afterwards must have come from the station record.
        oSetups->GlobCall_ = String();
        const Kreislauf k = SpeichernUndLaden();
        EXPECT_EQ(StringToUtf8(oSetups->GlobCall_), StringToUtf8(f.global)) << StringToUtf8(f.call);
        EXPECT_EQ(StringToUtf8(oSetups->getEigDaten()->CallPrefix), StringToUtf8(f.praefixNachher)) << StringToUtf8(f.call);
    }
}
