// The captions of the statistics window's right-hand panel: period and mark, the window's bands
// and modes, the own list's bands and modes; and the own list's refresh link.
#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/stdctrls.h"
#include "statistics/stat_rechts.h"
#include "tables/ref/band_table.h"
#include "ui/widgets/qk_form.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

std::string U8(const String& s) { return StringToUtf8(s); }
// Builds the expected caption through the dictionary, as a bold heading followed by the word for
// "current" and the detail, so the tests hold in any interface language.
std::string Caption(const char16_t* kopf, const String& detail) {
    return U8(u"<b>" + Uebersetze(kopf) + u"</b>" + Uebersetze(u"aktuell") + u": " + detail);
}

// One list box stands in for both the band and the mode list of the window, so each test fills it
// with the kind it is about. The form owns the box, which is why liste is a plain pointer. ctrl is
// declared after form and is therefore destroyed before it, while the list its callbacks return
// still exists.
class StatRechts : public ::testing::Test {
protected:
    void SetUp() override {
        form = std::make_unique<TqkForm>(nullptr);
        liste = new TCheckListBox(form.get());
        liste->SetParent(form.get());
        ctrl = std::make_unique<TStatControlRechtsCtrl>(form.get());
        ctrl->baenderListe = [this] { return liste; };
        ctrl->modiListe = [this] { return liste; };
    }
    // Ticks are set by index, so all items have to be in the list before the second pass. Clearing
    // first lets a test fill the list several times.
    void Fuelle(std::initializer_list<std::pair<const char16_t*, bool>> items) {
        liste->Items().Clear();
        for (const auto& [text, an] : items) liste->Items().Add(text);
        Integer i = 0;
        for (const auto& [text, an] : items) liste->SetChecked(i++, an);
    }
    std::unique_ptr<TqkForm> form;
    TCheckListBox* liste = nullptr;
    std::unique_ptr<TStatControlRechtsCtrl> ctrl;
};

TEST_F(StatRechts, ThePeriodCaptionNamesTheRestrictionAndTheMark) {
    struct Fall {
        const char16_t *von, *mark, *glob;
        String detail;
    };
    // The cases fix the precedence: a mark of the window's own (L) hides the program-wide one
    // (BE), which is shown when the own mark is empty. With neither a date nor a mark, the caption
    // says that nothing is restricted. Date and mark are joined by a comma without a blank.
    for (const Fall& f : {Fall{u"2024-01-01", u"Q", u"", Uebersetze(u"Zeitraum eingeschränkt") + u",QSLr = Q"},
                          Fall{u"", u"", u"", Uebersetze(u"keine Einschränkung")},
                          Fall{u"", u"", u"BE", u"QSLr = BE"},
                          Fall{u"", u"L", u"BE", u"QSLr = L"},
                          Fall{u"2024-01-01", u"", u"", Uebersetze(u"Zeitraum eingeschränkt")}}) {
        ctrl->RechtsRec.Diagramm.eDiagrammNeuvontext_s = f.von;
        ctrl->RechtsRec.Diagramm.statbestaetigtzeichen_s = f.mark;
        ctrl->RechtsRec.Diagramm.GlobBestaetigtZeichen_s = StringToAnsi(f.glob);
        EXPECT_EQ(U8(ctrl->InfoZeitraumQSLr()), Caption(u"Zeitraum && QSLr", f.detail)) << U8(f.von) << U8(f.mark);
    }
}

TEST_F(StatRechts, TheWindowsModeCaptionListsTheTickedModesButTheLastItem) {
    // Before any choice has been stored, the caption is empty and has no heading either.
    EXPECT_EQ(U8(ctrl->InfoModiAuswahl()), "");
    ctrl->RechtsRec.varModi_s = u"1";
    EXPECT_EQ(U8(ctrl->InfoModiAuswahl()), Caption(u"Modi", Uebersetze(u"alle ausgewählt")));
    // "1" means everything and needs no list; "0" makes the caption read the ticks. The last item
    // is ticked here yet missing from the expected text, as it is the entry for all modes.
    ctrl->RechtsRec.varModi_s = u"0";
    Fuelle({{u"CW", true}, {u"SSB", true}, {u"FM", false}, {u"alle Modi", true}});
    EXPECT_EQ(U8(ctrl->InfoModiAuswahl()), Caption(u"Modi", u" CW, SSB"));
}

TEST_F(StatRechts, ADetailLongerThanThirtyCharactersIsCut) {
    // The unticked "x" fills the last place, which the caption leaves out. Without it the long
    // name itself would be last and would not appear at all.
    ctrl->RechtsRec.varModi_s = u"0";
    // " " + 29 characters = 30 stay whole; one more is cut to 30 and "...".
    Fuelle({{u"ABCDEFGHIJKLMNOPQRSTUVWXYZABC", true}, {u"x", false}});
    EXPECT_EQ(U8(ctrl->InfoModiAuswahl()), Caption(u"Modi", u" ABCDEFGHIJKLMNOPQRSTUVWXYZABC"));
    Fuelle({{u"ABCDEFGHIJKLMNOPQRSTUVWXYZABCD", true}, {u"x", false}});
    EXPECT_EQ(U8(ctrl->InfoModiAuswahl()), Caption(u"Modi", u" ABCDEFGHIJKLMNOPQRSTUVWXYZABC..."));
}

TEST_F(StatRechts, TheWindowsBandCaptionShortensTheChoice) {
    ctrl->RechtsRec.varBaender_s = u"0";
    Fuelle({{u"20 m", true}, {u"40 m", false}, {u"2 m", true}, {u"alle", true}});
    // This is the form handed to the shortening: each name in quotes with + for ticked and - for
    // not, again without the last item.
    const String s = u"\"20 m+\",\"40 m-\",\"2 m+\"";
    String erwartet = Baender().VerkuerzeBandliste(s, false);
    // The cut at 30 characters applies after the shortening, so the expectation has to follow the
    // same order.
    if (erwartet.size() > 30) erwartet = erwartet.substr(0, 30) + u"...";
    EXPECT_EQ(U8(ctrl->InfoBaenderAuswahl()), Caption(u"Bänder", erwartet));
    ctrl->RechtsRec.varBaender_s = u"1";
    EXPECT_EQ(U8(ctrl->InfoBaenderAuswahl()), Caption(u"Bänder", Uebersetze(u"alle ausgewählt")));
}

TEST_F(StatRechts, TheOwnListsCaptionsFollowItsFlags) {
    TStatEigListenEingabeCtrlRec& L = ctrl->RechtsRec.StatListe;
    // The switch for all bands wins over single band flags: band 5 is set as well but does not
    // show until the switch is off.
    L.eballe_b = true;
    L.band[5] = true;  // 20 m
    EXPECT_EQ(U8(ctrl->InfoBaender()), Caption(u"Bänder", Uebersetze(u"alle ausgewählt")));
    L.eballe_b = false;
    const String erwartet = Baender().VerkuerzeBandliste(u" \"" + Uebersetze(u"20 m") + u"\"", true);
    EXPECT_EQ(U8(ctrl->InfoBaender()), Caption(u"Bänder", erwartet));
    // The names come out in index order 1, 5, 12, whatever order the flags were set in.
    L.mode[1] = L.mode[12] = L.mode[5] = true;  // CW, PSK, RTTY
    L.eRTTYcaption_s = u"RTTY";
    EXPECT_EQ(U8(ctrl->InfoModi()), Caption(u"Modi", u" CW, RTTY, PSK"));
    L.emalle_b = true;
    EXPECT_EQ(U8(ctrl->InfoModi()), Caption(u"Modi", Uebersetze(u"alle ausgewählt")));
}

TEST_F(StatRechts, RefreshingTheListMarksTheOwnListForANewEvaluation) {
    EXPECT_FALSE(ctrl->EigListeNeuaufbauen);
    // The call merely sets the flag that asks for a new evaluation, and it needs no sender.
    ctrl->EigeneListeAktualisieren(nullptr);
    EXPECT_TRUE(ctrl->EigListeNeuaufbauen);
}

TEST_F(StatRechts, TheColourLinkReadsTheChangedQslSettingsBack) {
    // What the settings dialog changed while it was open: the colour of QSL kind 2 and the marks.
    const ToSetupQSL alt = *Setups().getQSL();
    ToSetupQSL q = alt;
    q.QSLfarbe_gc[2] = TColor(0x123456);
    q.BestaetigtZeichen = u"JQ";
    Setups().setQSL(q);
    std::vector<std::string> fehlt;
    // vorher is copied from h before the hook is replaced, so it still holds the original set.
    TMessageDialogHooks h = MessageDialogHooks(), vorher = h;
    h.Hinweis = [&](const String&, const String& u, const String&, bool, bool c) {
        fehlt.push_back(U8(u));
        return c;
    };
    SetMessageDialogHooks(h);
    ctrl->QSLFarbenBearbeiten(nullptr);
    // The hook refers to the local fehlt and must be taken out before the function returns.
    SetMessageDialogHooks(vorher);
    // The settings can go back before the checks, which read the values the controller took over
    // during the call.
    Setups().setQSL(alt);
    EXPECT_EQ(ctrl->RechtsRec.Diagramm.pqslfarbe_gc[2], TColor(0x123456));
    EXPECT_EQ(U8(AnsiToString(ctrl->RechtsRec.Diagramm.GlobBestaetigtZeichen_s)), "JQ");
}

}  // namespace
