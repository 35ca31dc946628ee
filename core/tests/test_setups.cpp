/*
 * Rebuilds the settings module for each test and checks its defaults, resets and derived answers
 * against literal values. The tests write through the pointers the getters return, so a changed
 * field takes effect on the next query without a save step. Questions that need outside data go
 * through replaceable hooks and cluster services, which the tests fill with lambdas. Some colour
 * helpers write process-wide globals that the fixture does not restore, so a test that depends on
 * them sets its own start value first.
 */
#include "core/settings/setups.h"

#include "foundation/dictionary.h"
#include "foundation/screen_service.h"

#include "platform/rtl/textconv.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace {

class SetupsTest : public ::testing::Test {
protected:
    // The order matters. The text table comes first because the default texts are looked up in the
    // dictionary. Hooks and services are emptied next, because a lambda left by an earlier test
    // refers to local variables that no longer exist. The pointer is taken last, after the module
    // start.
    void SetUp() override {
        BuildTextTable();
        SetupHooks() = TSetupHooks{};
        ClusterSetupDienste() = TClusterSetupDienste{};
        SetupsModulStart();
        s = oSetups;
    }
    void TearDown() override { SetupsModulEnde(); }
    ToSetups* s = nullptr;
};

// A project whose answers are plain fields, so a test can change one between two calls. The empty
// strings stand for a project without a call sign or locator of its own.
struct Projekt : ISetupProjekt {
    String abw;
    Byte mode = 0;
    Integer nr = 12;
    String loc;
    String abweichendesRufzeichen() const override { return abw; }
    Byte aktlbmode() const override { return mode; }
    Integer autore() const override { return nr; }
    String VorgabeEigLoc() const override { return loc; }
};

}  // namespace

TEST_F(SetupsTest, CreationDefaults) {
    EXPECT_EQ(s->FarbeStatEmpfang_gc, 0x0220BCFF);
    EXPECT_EQ(s->_GlobDOKDXCC, u"DL");
    EXPECT_EQ(s->getLayout()->FarbschemaIntern, eFarbschemaNo);
    EXPECT_EQ(s->getLayout()->LayoutKv5_intern, 1);
    EXPECT_EQ(s->getLayout()->HintergrundStd_gc, 0x02AE6A0A);
    EXPECT_EQ(s->getLayout()->ColorQSO[0], 0x0200BAF0);
    EXPECT_EQ(s->getDirs()->DirDaten, u"Daten/");
    EXPECT_EQ(s->getDirs()->AutobackupPfad, u"Backup/auto/");
    EXPECT_EQ(s->getLabels()->MitAutoDSNummer, 0xFF);
    EXPECT_TRUE(s->getCluster()->Alarm.DXCC);
    EXPECT_EQ(s->getCluster()->Anzeige.wiederholung, 15);
    EXPECT_EQ(s->getCluster()->Farben.FontDXName, u"ARIAL");
    EXPECT_EQ(s->getEigDaten()->EigLoc, u"JO62MM");
    EXPECT_EQ(s->getGeraete()->CAT.CAT_Nr, 0);
    EXPECT_EQ(s->getGeraete()->Keyer.Keyer_Typ, eKeyerNone);
    EXPECT_FALSE(s->getWeitere()->iSucheSenden);
    EXPECT_EQ(s->getSetupAllg()->setupid, 0);
    // The id starts at 0 and each call adds one, so the value here depends on nothing earlier
    // having counted it up.
    s->IncSetupID();
    EXPECT_EQ(s->getSetupAllg()->setupid, 1);
    // The satellite area is not part of the general reset.
    EXPECT_FALSE(s->getSat()->SatGrayline);
    s->ResetAllgSat();
    EXPECT_TRUE(s->getSat()->SatGrayline);
    EXPECT_TRUE(s->getSat()->kartewassertransparent_kontrast);
}

TEST_F(SetupsTest, ResetTextsPassTheDictionary) {
    const ToSetupQSL& q = *s->getQSL();
    // These are the words the dictionary returns, not the raw keys. Kind 5 has no default: its
    // text is empty and its colour zero.
    EXPECT_EQ(q.QSLart[1], u"Paper");
    EXPECT_EQ(q.QSLart[2], u"LotW");
    EXPECT_EQ(q.QSLart[4], u"e-mail");
    EXPECT_EQ(q.QSLart[5], u"");
    EXPECT_EQ(q.QSLbestaetigt[1], u'Y');
    EXPECT_EQ(q.QSLversenden[1], u'Y');
    // Kind 2 starts without a send mark, in contrast to kind 1, so the marks are set per kind and
    // not for the whole array.
    EXPECT_EQ(q.QSLversenden[2], 0);
    EXPECT_EQ(q.BestaetigtZeichen, u"Yy");
    EXPECT_EQ(q.QSLfarbe_gc[5], 0);
    EXPECT_FALSE(q.AutoQSLCheck.Felder[1]);
    const ToSetupWeitere& w = *s->getWeitere();
    EXPECT_EQ(w.DOK, u"Area");
    EXPECT_EQ(w.DOKLang, u"Area 1");
    EXPECT_EQ(w.LDK, u"Area2");
    EXPECT_EQ(w.LDKLang, u"Area2");
    EXPECT_EQ(w.GrossKlein, 4);
    EXPECT_TRUE(w.FrageEnde);
    const ToSetupZusatzfelder& z = *s->getZusatzfelder();
    EXPECT_EQ(z.M[7].Name, u"M7");
    EXPECT_FALSE(z.M[7].vis);
    EXPECT_TRUE(z.L[6].vis);
    // The result is no fixed offset from the argument: 7 gives 60 (53 more), 15 gives 79 (64 more)
    // and 22 gives 78 (56 more). A formula that fits one of them breaks the others.
    EXPECT_EQ(ZusatzfeldEMailFeldNr(15), 79);
    EXPECT_EQ(ZusatzfeldEMailFeldNr(7), 60);
    EXPECT_EQ(ZusatzfeldEMailFeldNr(22), 78);
}

TEST_F(SetupsTest, SetterCopiesAndGetterIsLive) {
    ToSetupQSL kopie = *s->getQSL();
    kopie.QSLart[5] = u"Funk";
    s->setQSL(kopie);
    // Changing the area after the set must leave the caller's object alone. If the setter kept a
    // reference, kopie would now read "geaendert" too.
    s->getQSL()->QSLart[5] = u"geaendert";
    EXPECT_EQ(kopie.QSLart[5], u"Funk");
    EXPECT_EQ(s->getQSL()->QSLart[5], u"geaendert");
}

TEST_F(SetupsTest, OwnCallSign) {
    // Blanks around the stored call are cut off before it is used.
    s->GlobCall_ = u"  DL1ABC ";
    EXPECT_EQ(s->GetGlobCall(true, false, nullptr), u"DL1ABC");
    // A prefix made of blanks counts as no prefix; otherwise the result would begin with a stray
    // slash.
    s->getEigDaten()->CallPrefix = u"   ";
    EXPECT_EQ(s->GetGlobCall(true, false, nullptr), u"DL1ABC");
    s->getEigDaten()->CallPrefix = u"OE";
    EXPECT_EQ(s->GetGlobCall(true, false, nullptr), u"OE/DL1ABC");
    // The second argument turns the slash into an underscore, and the first one decides whether
    // the prefix is put in front at all.
    EXPECT_EQ(s->GetGlobCall(true, true, nullptr), u"OE_DL1ABC");
    EXPECT_EQ(s->GetGlobCall(false, false, nullptr), u"DL1ABC");
    Projekt p;
    // A project's own call replaces both the stored call and the prefix: "OE" is still set and the
    // first argument is true, yet it does not appear. The slash rule still applies to it.
    p.abw = u"CALL/P";
    EXPECT_EQ(s->GetGlobCall(true, true, &p), u"CALL_P");
}

TEST_F(SetupsTest, OwnLocatorByEntryMode) {
    Projekt p;
    String gefragt;
    // Remembers the name asked for, so the test sees how it is built: the project's number, two
    // dashes and a word for the entry mode. With number 12, mode 1 asks for "12--Papier" and mode
    // 2 for "12--Xpress", the one name that has an answer here.
    SetupHooks().LogVorgabeEigLoc = [&](const String& name) {
        gefragt = name;
        return name == u"12--Xpress" ? String(u"JN58TD") : String();
    };
    p.loc = u"JO31AA";
    EXPECT_EQ(s->GetEigLoc(&p), u"JO31AA");
    // An empty project locator falls back to the one in the own-data area, here its creation
    // default.
    p.loc.clear();
    EXPECT_EQ(s->GetEigLoc(&p), u"JO62MM");
    p.mode = 1;
    EXPECT_EQ(s->GetEigLoc(&p), u"JO62MM");  // no "--Papier" entry
    EXPECT_EQ(gefragt, u"12--Papier");
    p.mode = 2;
    EXPECT_EQ(s->GetEigLoc(&p), u"JN58TD");
    // Without a project there is neither number nor mode to build a name from, so the own-data
    // locator is the answer.
    EXPECT_EQ(s->GetEigLoc(nullptr), u"JO62MM");
}

TEST_F(SetupsTest, NameCaseRules) {
    // Mode 1 gives upper case, 2 lower case, 3 a capital at the start and the rest small, 4 a
    // capital for each word. In mode 4 a hyphen also starts a word, and particles such as "von
    // der" stay small unless they end the text: "anna van" becomes "Anna Van", "anna van berg"
    // becomes "Anna van Berg". Modes 0 and 9 leave the text as it is.
    struct { const char16_t* in; Byte wie; const char16_t* out; } cases[] = {
        {u"hans von der heide", 4, u"Hans von der Heide"},
        {u"anna-lena", 4, u"Anna-Lena"},
        {u"anna van", 4, u"Anna Van"},
        {u"anna van berg", 4, u"Anna van Berg"},
        {u"über", 3, u"Über"},
        {u"ÜBER alles", 3, u"Über alles"},
        {u"Dl1abc", 1, u"DL1ABC"},
        {u"Dl1ABC", 2, u"dl1abc"},
        {u"Mixed Case", 0, u"Mixed Case"},
        {u"Mixed Case", 9, u"Mixed Case"},
        {u"", 4, u""},
    };
    // The cast makes a failure print the mode as a number instead of a character.
    for (auto& c : cases) EXPECT_EQ(ToSetups::FuncGrossKleinPrim(c.in, c.wie), c.out) << int(c.wie);
}

TEST_F(SetupsTest, FeatureSwitchByScheme) {
    // The active scheme is read at each call, so assigning the field is enough. The start switch
    // and the chat are opposites: the KV7 scheme has the chat without the switch, the KV5 scheme
    // the switch without the chat.
    s->getLayout()->FarbschemaIntern = eFarbschemaBuntKV7;
    EXPECT_FALSE(s->KV7Fkt(eKV7FktStartschalter));
    EXPECT_TRUE(s->KV7Fkt(eKV7FktAllg));
    EXPECT_TRUE(s->KV7Fkt(eKV7FktChat));
    s->getLayout()->FarbschemaIntern = eFarbschemaBuntKV5;
    EXPECT_TRUE(s->KV7Fkt(eKV7FktStartschalter));
    EXPECT_FALSE(s->KV7Fkt(eKV7FktChat));
    EXPECT_TRUE(s->KV7Fkt(eKV7FktZoom));
    EXPECT_FALSE(s->ContestKV7Erlaubt());
    s->getLayout()->FarbschemaIntern = eFarbschemaNo;
    EXPECT_TRUE(s->ContestKV7Erlaubt());
    // The contest area's own old-layout switch overrules a scheme that would allow the new contest
    // window.
    s->getContest()->altesLayout = true;
    EXPECT_FALSE(s->ContestKV7Erlaubt());
}

TEST_F(SetupsTest, WindowBackground) {
    ToSetupLayout& l = *s->getLayout();
    l.LayoutKv5_intern = 0;
    l.FarbschemaIntern = eFarbschemaNachtKV7;
    // The scheme passed in decides, not the active one: the layout is set to a night scheme, yet
    // the standard background comes back.
    l.HintergrundStd_gc = 0x123456;
    EXPECT_EQ(s->HintergrundColor_gc(false, eFarbschemaNo), 0x123456);
    // Zero means that no colour is stored, so a built-in one is returned, the same that a
    // background reset gives while LayoutKv5_intern is 0.
    l.HintergrundStd_gc = 0;
    EXPECT_EQ(s->HintergrundColor_gc(false, eFarbschemaNo), 0x02CF9F7F);
    // One stored night colour, two results: the KV5 night scheme returns it unchanged, the KV7
    // night scheme answers 0x02281C1C in its place.
    l.HintergrundNacht_gc = 0x02181103;
    EXPECT_EQ(s->HintergrundColor_gc(false, eFarbschemaNachtKV7), 0x02281C1C);
    EXPECT_EQ(s->HintergrundColor_gc(false, eFarbschemaNachtKV5), 0x02181103);
    EXPECT_EQ(s->HintergrundColor_gc(false, eFarbschemaKontrastKV7), 0x02FFFFFF);
    l.LayoutKv5_intern = 1;
    l.FarbschemaIntern = eFarbschemaNachtKV5;
    // The setter takes no scheme and picks the target field from the active one, so the scheme has
    // to be assigned before this call.
    s->SetHintergrundColor_gc(0x00112233);
    EXPECT_EQ(s->getLayout()->HintergrundNacht_gc, 0x00112233);
}

TEST_F(SetupsTest, LayoutColourResets) {
    ToSetupLayout& l = *s->getLayout();
    l.LayoutKv5_intern = 0;
    // The area field and the global get the same odd value, so a reset that touches either one by
    // mistake shows up.
    l.ListenColor1 = 7;
    GlobListenFarbe1 = 7;
    s->resetLayoutFarben(false, false, true);
    EXPECT_EQ(l.HintergrundStd_gc, 0x02CF9F7F);
    EXPECT_EQ(l.ListenColor1, 7);
    EXPECT_EQ(GlobListenFarbe1, 7);
    l.LayoutKv5_intern = 1;
    // The default background depends on LayoutKv5_intern at the time of the reset: 0 gave
    // 0x02CF9F7F above, 1 gives 0x02C9780C.
    s->resetLayoutFarben(false, false, true);
    EXPECT_EQ(l.HintergrundStd_gc, 0x02C9780C);
    l.MenueColor_gc = 5;
    // The second flag covers the list colours and leaves the menu colour alone. Area and global do
    // not end up equal: the area gets 0x02EFFFFF, the global 0x00FFFFFF.
    s->resetLayoutFarben(false, true, false);
    EXPECT_EQ(l.MenueColor_gc, 5);
    EXPECT_EQ(l.ListenColor1, 0x02EFFFFF);
    EXPECT_EQ(GlobListenFarbe1, 0x00FFFFFF);
}

TEST_F(SetupsTest, ListColours) {
    ToSetupLayout l;
    // A first list colour of zero is treated as not set, so both globals come out as 0xE0E0E0, the
    // value given for the second.
    l.ListenColor1Setup = 0;
    l.ListenColor2Setup = 0xE0E0E0;
    l.HGColorEingFenster_gc = 0x808080;
    SetzeLayoutFarben(true, l);
    EXPECT_EQ(GlobListenFarbe1, 0xE0E0E0);
    EXPECT_EQ(GlobListenFarbe2, 0xE0E0E0);
    EXPECT_EQ(GlobZellenMarkierFarbe, SetupColorProzent(0x808080, 30));
    // With the flag off the list colours stay as they are, which the marker value 1 proves, while
    // the cell marker is still recalculated. The scheme comes from the settings object, not from
    // the layout passed in.
    GlobListenFarbe1 = 1;
    s->getLayout()->FarbschemaIntern = eFarbschemaBuntKV7;
    SetzeLayoutFarben(false, l);
    EXPECT_EQ(GlobListenFarbe1, 1);
    EXPECT_EQ(GlobZellenMarkierFarbe, SetupColorProzent(0x808080, 5));
    // Colour arithmetic of the drawing helpers.
    EXPECT_EQ(SetupColorProzent(0x808080, 50), 0xBFBFBF);
    // A positive percentage moves each channel towards white, a negative one towards black. For
    // 0x80 at 50 percent that is 128 + 127 / 2 = 191.5, cut to 191 or 0xBF; at 100 and -100 the
    // start colour no longer matters.
    EXPECT_EQ(SetupColorProzent(0x123456, 100), 0xFFFFFF);
    EXPECT_EQ(SetupColorProzent(0x123456, -100), 0);
    EXPECT_EQ(SetupSchattenHSL(0x808080, 1.0f), 0x808080);
    // Three times a lightness of about 0.5 lies beyond the maximum; the result stops at white and
    // does not wrap round.
    EXPECT_EQ(SetupSchattenHSL(0x808080, 3.0f), 0xFFFFFF);
}

TEST_F(SetupsTest, NightThemeAndChartColours) {
    s->getLayout()->FarbschemaIntern = eFarbschemaNachtKV5;
    s->InitThemenFarben();
    EXPECT_EQ(s->getLayout()->ColorQSO[0], 0x0200BAF0);
    s->getLayout()->FarbschemaIntern = eFarbschemaNachtKV7;
    s->InitThemenFarben();
    EXPECT_EQ(s->getLayout()->ColorQSO[1], 0x0248DEFD);
    // The chart colours are chosen from the scheme active during the reset. A later change of
    // scheme therefore needs another reset, as the last step of this test does.
    s->ResetAllgStatistik();
    EXPECT_EQ(s->getStatistik()->Diagramm.DHintergrundColor_gc, 0x00808000);
    EXPECT_EQ(s->getStatistik()->Diagramm.DRahmenColor_gc, 0x00FFFFFF);
    s->getLayout()->FarbschemaIntern = eFarbschemaBuntKV7;
    s->ResetAllgStatistikDiagramm();
    EXPECT_EQ(s->getStatistik()->Diagramm.DHorizBalkenColorAlt_gc, 0x00F4F4F4);
}

TEST_F(SetupsTest, FontsAndDomain) {
    s->getLayout()->FontSize_ = 9;
    // 9 at 125 percent is 11.25, which is cut to 11.
    s->getLayout()->PageSkal = 125;
    EXPECT_EQ(s->GetFontSize(), 11);
    // A scale of zero counts as 100 percent; taken literally it would shrink the font to nothing.
    s->getLayout()->PageSkal = 0;
    EXPECT_EQ(s->GetFontSize(), 9);
    EXPECT_DOUBLE_EQ(s->GetFontSkalFaktor(), 1.0);
    s->getLayout()->FontName_.clear();
    EXPECT_FALSE(s->GetFontName().empty());
    // The screen service outlives the test and the fixture does not reset it, so the font name is
    // saved here and put back. The check in between is an EXPECT, which lets the restoring line
    // run even after a failure.
    const String semibold = ScreenSS().FontSemibold;
    ScreenSS().FontSemibold = u"Semi";
    s->getLayout()->FontName_ = u"Arial";
    s->getLayout()->Kontrast = true;
    EXPECT_EQ(s->GetFontName(), u"Semi");
    ScreenSS().FontSemibold = semibold;

    EXPECT_EQ(s->DomainHTTPS(true, false), SetupDomainHTTPS);
    // For the online log the value 2 forces plain HTTP and 1 keeps HTTPS even when https_alle is
    // off. A call with the first argument false follows https_alle instead.
    s->getExtern()->Web.https_onlinelog = 2;
    EXPECT_EQ(s->DomainHTTPS(true, false), SetupDomainHTTP);
    s->getExtern()->Web.https_onlinelog = 1;
    s->getExtern()->Web.https_alle = false;
    EXPECT_EQ(s->DomainHTTPS(true, false), SetupDomainHTTPS);
    EXPECT_EQ(s->DomainHTTPS(false, false), SetupDomainHTTP);
}

TEST_F(SetupsTest, EMailQslKind) {
    EXPECT_EQ(s->QSLversendenEMail(), 0);  // default name "e-mail" is not "EMAIL"
    // The kind is found by its name without regard to case, and both marks are then read at the
    // index where it was found, here 2.
    s->getQSL()->QSLart[2] = u"eMail";
    s->getQSL()->QSLversenden[2] = u'X';
    s->getQSL()->QSLgesendet[2] = u'Z';
    EXPECT_EQ(s->QSLversendenEMail(), u'X');
    EXPECT_EQ(s->QSLgesendetEMail(), u'Z');
}

TEST_F(SetupsTest, MapPalettesAndNeutralColours) {
    s->getLayout()->FarbschemaIntern = eFarbschemaBuntKV5;
    EXPECT_EQ(s->GetKarteFarbeNeutral_Festland(), 0x027BA97C);
    EXPECT_EQ(s->GetKarteFarbeNeutral_Wasser(), 0x02E6CCB7);
    s->getLayout()->FarbschemaIntern = eFarbschemaKontrastKV7;
    EXPECT_EQ(s->GetKarteFarbeNeutral_Ortsnamen(), 0);
    // The contrast scheme has a place-name colour field of its own, and its stored value is
    // returned unchanged.
    s->getKarten()->FarbeNeutralOrtsnamen_Kontrast = 0x00123456;
    EXPECT_EQ(s->GetKarteFarbeNeutral_Ortsnamen(), 0x00123456);
    // A 1 is planted in two palettes so that the reset of palette 4 can be told from one that
    // clears more: the entry in palette 5 has to survive.
    s->getKarten()->FarbenPhysZusatz_tca[4][3] = 1;
    s->getKarten()->FarbenPhysBasis_tca[5][1] = 1;
    s->ResetAllgKartenPalettePhys(4);
    EXPECT_EQ(s->getKarten()->FarbenPhysZusatz_tca[4][3], 0x020000FF);
    EXPECT_EQ(s->getKarten()->FarbenPhysZusatz_tca[4][4], 0x02FF0000);
    EXPECT_EQ(s->getKarten()->FarbenPhysBasis_tca[5][1], 1);
    EXPECT_FLOAT_EQ(s->getKarten()->minAufloesung, 0.9f);
    EXPECT_TRUE(s->getKarten()->StartPol);
    EXPECT_FALSE(s->getKarten()->StartPhys);
}

TEST_F(SetupsTest, LabelSelectionNormalises) {
    Arr1<PHListE, 4> a;
    // True means that no entry holds a selection. The call also writes to the array: unused
    // entries get 255 as operator and field number.
    EXPECT_TRUE(NormalisiereAuswahl(a));
    EXPECT_EQ(a[3].opNr, 255);
    EXPECT_EQ(a[3].FeldNr, 255);
    a[2].bedingung = "DL";
    a[2].opNr = 1;
    EXPECT_FALSE(NormalisiereAuswahl(a));
    ToSetupWeitere& w = *s->getWeitere();
    // Entries count from 1 and lie one after another, so number 30 starts at 680 * 29 = 19720. A
    // number past the last entry gives a null pointer, which callers have to check.
    EXPECT_EQ(HTMLDialogEintrag(w, 30) - w.HTMLdialogEinstellung.data(), 680 * 29);
    EXPECT_EQ(HTMLDialogEintrag(w, 31), nullptr);
    EXPECT_EQ(DruckDialogEintrag(w, 50) - w.DruckdialogEinstellung.data(), 125 * 49);
}

TEST_F(SetupsTest, ClusterAreaFromSetupRecord) {
    namespace fs = std::filesystem;
    // The process id keeps test runs that happen at the same time out of each other's folder.
    fs::path dir = fs::temp_directory_path() / ("kv_cluster_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    {
        // The stream is a temporary and closes at the end of the statement, so the text is on disk
        // before the cluster set-up reads it.
        std::ofstream(dir / "KVCLUSTERALARMVIP.TXT") << "A\r\nB\r\n";
    }
    s->getDirs()->DirEinstellungen = Utf8ToString(dir.string() + "/");
    // This call has 25 characters and the log-in line expected below has 20: it is cut to fit and
    // does not carry the prefix.
    s->GlobCall_ = u"DL1ABCDEFGHIJKLMNOPQRSTUV";
    s->getEigDaten()->CallPrefix = u"OE";

    TClusterSetupWerte rec;
    rec.ddigirest = 1;
    rec.dft8ft4 = 0;
    rec.FontFarbe = 0;
    int gelesen = 0;
    bool hintergrund = false;
    // The lambda refers to rec and copies it at call time, so values assigned to rec further down
    // still reach the next read.
    ClusterSetupDienste().LeseClusterSetup = [&](TClusterSetupWerte& r) {
        ++gelesen;
        r = rec;
        return true;
    };
    ClusterSetupDienste().SetzeClusterLink = [&](bool h, bool) { hintergrund = h; };
    rec._hintergrund = 1;
    s->InitCluster(false, false);
    const ToSetupCluster& c = *s->getCluster();
    EXPECT_TRUE(c.initialisiert);
    EXPECT_TRUE(c.DX.ft8ft4);
    EXPECT_TRUE(c.Anzeige.LEKleinDX);  // all three small-list switches off
    EXPECT_EQ(c.Sonst.Tel1Init[1], "DL1ABCDEFGHIJKLMNOPQ");
    EXPECT_EQ(c.Sonst.Tel1Init[2], "sh/dx");
    EXPECT_FALSE(c.Sonst.KVClusterCloud);
    // Each line of the file is followed by the separator, the last one included, and the line ends
    // are dropped.
    EXPECT_EQ(c.Alarm.AlarmVIP, u"A -- B -- ");
    EXPECT_EQ(c.Sonst.Telnet1Host, SetupClusterStandardKnoten);
    EXPECT_TRUE(hintergrund);
    // An initialised area is not read again. The second argument, used further down, forces a
    // fresh read, and only then does the changed dft8ft4 arrive: 0 switched the field on, 2
    // switches it off.
    s->InitCluster(false, false);
    EXPECT_EQ(gelesen, 1);
    rec.dft8ft4 = 2;
    s->InitCluster(false, true);
    EXPECT_EQ(gelesen, 2);
    EXPECT_FALSE(s->getCluster()->DX.ft8ft4);
    fs::remove_all(dir);
}

TEST_F(SetupsTest, EmptyClusterTableLeavesArea) {
    // When the reader reports no record, the area is not marked as initialised.
    ClusterSetupDienste().LeseClusterSetup = [](TClusterSetupWerte&) { return false; };
    s->InitCluster(false, false);
    EXPECT_FALSE(s->getCluster()->initialisiert);
}
