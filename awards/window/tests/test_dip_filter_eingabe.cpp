// The filter entry dialog "Eingabe Filter" of the running program on the real filter, rule and
// catalogue tables: a filter made for an award, a copy with its own rules and value file (also when
// its rules are edited before OK), a new filter kept after its rules were edited, the name's first
// letter and an empty name, and a change that keeps the own row and the value file's name.
#include "common/fenster_umgebung.h"

#include "awards/manage/dip_filter_eingabe.h"
#include "awards/manage/dip_filter_fkt.h"
#include "awards/manage/dip_katalog_fkt.h"
#include "awards/manage/filter_editor.h"
#include "awards/tables/dip_filter.h"
#include "awards/tables/dip_katalog.h"
#include "awards/tables/dip_regel.h"
#include "foundation/dictionary.h"
#include "foundation/einstellungen_hooks.h"
#include "foundation/message_boxes.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/stdctrls.h"
#include "platform/vcl/treeview.h"
#include "storage/record_text.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/menus/memo_dialog.h"
#include "ui/widgets/qk_edit.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using kv::detail::Setze;

std::string U8(const String& s) { return StringToUtf8(s); }
// Expected texts go through the dictionary as well, so the comparisons do not depend on the
// language in use.
std::string T(const char16_t* s) { return U8(Uebersetze(s)); }

// Binary mode keeps the \r\n of the value files, which the tests compare byte for byte. A file
// that cannot be opened gives an empty string.
std::string Lies(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

class DipFilterEingabeTest : public ::testing::Test {
protected:
    void SetUp() override {
        kv::detail::LegeDiplomOrdnerAn();
        DipDiplomFkt().diplomeeingelesen = true;
        hooksAlt_ = MessageDialogHooks();
        TMessageDialogHooks h = hooksAlt_;
        // Only these two hooks are replaced; the others keep the program's handlers from the copy.
        // Warnings and errors land in the same list, in order and without the warning's first
        // argument, so an empty list means neither was shown.
        h.Achtung = [this](const String&, const String& t) { meldungen.push_back(U8(t)); };
        h.Fehler = [this](const String& t) { meldungen.push_back(U8(t)); };
        SetMessageDialogHooks(h);
    }
    void TearDown() override {
        SetDialogResponder(alt_);
        SetMessageDialogHooks(hooksAlt_);
    }
    // Every showing of the filter dialog goes to `tun`, of the rule editor to `editor`.
    void Auf(std::function<void(TDiplomFilterEingForm*)> tun, std::function<void(TFilterEditor_*)> editor = {}) {
        // The callbacks work on the live form while Zeige is still running. Answered = false then
        // hands the form back to its own modal run, which ends with whatever result the clicks
        // left. Any other dialog, and the rule editor when no `editor` was given, is answered with
        // mrCancel so that no test hangs on it.
        alt_ = SetDialogResponder([tun, editor](const TDialogRequest& q) {
            TDialogAnswer a;
            if (q.Kind == dkForm) {
                if (auto* f = dynamic_cast<TDiplomFilterEingForm*>(q.Form)) {
                    tun(f);
                    a.Answered = false;
                    return a;
                }
                if (auto* e = dynamic_cast<TFilterEditor_*>(q.Form); e && editor) {
                    editor(e);
                    a.Answered = false;
                    return a;
                }
            }
            a.Result = mrCancel;
            return a;
        });
    }
    static Integer Diplom(Integer nr, const String& name, const String& kurz) {
        TdbDipDiplom d(eDipDiplomEig, eTreiberSQLite);
        // An award left under this number is removed first, so the dialog finds just the data
        // given here. The return value is the row's own number, not the award number nr.
        if (d.FindeDipNr(nr)) d.Loesche();
        d.Clear();
        TDiplom r{};
        r.DipNr = nr;
        Setze(r.Name, name);
        Setze(r.DAusgeber, u"DARC");
        Setze(r.DPrefix, u"DL");
        Setze(r.Kurztext, kurz);
        d.SetRec(r);
        EXPECT_TRUE(d.Add(eDBAddStd));
        return d.getAutore();
    }
    // A filter of the working list with its source row (kind 'E' own, 'H' supplied).
    static Integer Filter(Char eig, const String& name) {
        TdbDipFilter q(eig == u'E' ? eDipFilterEig : eDipFilterKV, eTreiberSQLite);
        q.Clear();
        q.setName(name);
        q.setEig(eig);
        // The source row is stored first because the working row needs its number. RefOrig and Eig
        // are set after CopyFrom so that the copied fields cannot replace them. Callers get the
        // working row's number and reach the source through Arbeit(ref)->RefOrig().
        EXPECT_TRUE(q.SpeicherFilter(true, false));
        TdbDipFilter f(eDipFilter, eTreiberSQLite);
        f.Clear();
        f.CopyFrom(q);
        f.setRefOrig(q.getAutore());
        f.setEig(eig);
        EXPECT_TRUE(f.SpeicherFilter(true, false));
        return f.getAutore();
    }
    // Reads the row afresh from the table, so the checks see what was stored and not the dialog's
    // own object. An unknown number records a failure, but the object is still returned and the
    // test goes on.
    static std::unique_ptr<TdbDipFilter> Arbeit(Integer ref) {
        auto f = std::make_unique<TdbDipFilter>(eDipFilter, eTreiberSQLite);
        EXPECT_TRUE(f->FindeNr(ref));
        return f;
    }
    // refFilter is the number of the source row, not that of the working list. eltern is the
    // number of the parent rule, or 0 for a rule at the top of the tree.
    static Integer Regel(Char eig, Integer refFilter, Integer eltern) {
        TdbDipRegel r(eig == u'E' ? eDipRegelEig : eDipRegelKV, eTreiberSQLite);
        r.Clear();
        r.setRegelTyp(u'B');
        r.setRefFilter(refFilter);
        r.setRefRegel(eltern);
        EXPECT_TRUE(r.SpeicherRegel(true, false));
        return r.getAutore();
    }
    // Gives each rule as a pair of its own number and its parent's. The search only positions on
    // the filter's first rule; the RefFilter test ends the walk at the first row of another
    // filter.
    static std::vector<std::pair<Integer, Integer>> Regeln(Char eig, Integer refFilter) {
        std::vector<std::pair<Integer, Integer>> v;
        TdbDipRegel r(eig == u'E' ? eDipRegelEig : eDipRegelKV, eTreiberSQLite);
        for (bool ok = r.SearchFilter(refFilter, eDBLimitAll, eDBSearchCheckedGleich); ok && r.RefFilter() == refFilter;
             ok = r.Naechste(false, true))
            v.emplace_back(r.getAutore(), r.RefRegel());
        return v;
    }
    // The working-list filter with the highest number.
    static Integer Letzter() {
        // Gives 0 for an empty list. The tests use it to find the filter a dialog has just stored,
        // which relies on new rows getting the highest number; a result of vorher + 1 shows that
        // one row was added and not two.
        TdbDipFilter f(eDipFilter, eTreiberSQLite);
        Integer n = 0;
        for (bool ok = f.Erste(1, eDBLimitAll, {}); ok; ok = f.Naechste(false, true)) n = std::max(n, f.getAutore());
        return n;
    }

    std::vector<std::string> meldungen;
    TDialogResponder alt_;
    TMessageDialogHooks hooksAlt_;
};

TEST_F(DipFilterEingabeTest, AFilterForAnAwardTakesItsDataAndTheTextButtonsNeedAShortText) {
    // The two cases differ in the short text alone: with 3301 both text buttons must be enabled,
    // with 3302 and its empty text both must be disabled.
    struct Fall {
        Integer nr;
        const char16_t* kurz;
        bool knoepfe;
    } const faelle[] = {{3301, u"100 Länder", true}, {3302, u"", false}};
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.nr);
        Diplom(fall.nr, u"Worked all Europe", fall.kurz);
        TDiplomFilterEingRec gesehen;
        bool a = false, n = false;
        Auf([&](TDiplomFilterEingForm* f) {
            f->DatenAusForm(gesehen);
            gesehen.lcaption2_caption = f->lCaption2->Caption();
            a = f->btnFilterausschreibung->Enabled();
            n = f->btnFilterNotiz->Enabled();
            if (fall.knoepfe) SaveFormScreenshot(f, u"dip_filter_eingabe_neu");
            f->btnEndeKv4->Click();
        });
        // No source filter (0), new, not a copy, and the award to take the data from. A copy
        // passes its source filter with both flags true; a change passes the filter with both
        // flags false.
        ASSERT_TRUE(DipFilterEingabe().Zeige(nullptr, 0, true, false, fall.nr));
        EXPECT_EQ(U8(gesehen.lcaption2_caption), T(u"neuer Filter"));
        EXPECT_EQ(U8(gesehen.eName_text), "Worked all Europe");
        EXPECT_EQ(U8(gesehen.eDName_text), "Worked all Europe");
        EXPECT_EQ(U8(gesehen.eDAusgeber_text), "DARC");
        EXPECT_EQ(U8(gesehen.eDPrefix_text), "DL");
        EXPECT_EQ(gesehen.eDipNr_i, fall.nr);
        EXPECT_EQ(U8(gesehen.memoKurztext_text), U8(fall.kurz));
        EXPECT_EQ(a, fall.knoepfe);
        EXPECT_EQ(n, fall.knoepfe);
        // Stored as an own filter: the working filter points to its own row.
        auto f = Arbeit(Letzter());
        EXPECT_EQ(f->Eig(), u'E');
        EXPECT_EQ(f->DipNr(), fall.nr);
        TdbDipFilter eig(eDipFilterEig, eTreiberSQLite);
        ASSERT_TRUE(eig.FindeNr(f->RefOrig()));
        EXPECT_EQ(U8(eig.Name()), "Worked all Europe");
    }
}

TEST_F(DipFilterEingabeTest, ACopyGetsItsOwnRulesAndValueFileAlsoWhenItsRulesAreEditedFirst) {
    const Integer wae = Filter(u'H', u"WAE");
    const Integer quelle = Arbeit(wae)->RefOrig();
    const Integer r1 = Regel(u'H', quelle, 0);
    const Integer r2 = Regel(u'H', quelle, r1);
    char zeile[64];
    // The key starts with the rule's number, right-aligned to eight places: rule 7 gives "       7
    // 1 1Wert von 7". The value names the number too, so that after copying one can tell a
    // rewritten key from a changed value.
    std::snprintf(zeile, sizeof zeile, "%8d  1 1Wert von %d\r\n", r2, r2);
    std::ofstream(fs::path(StringToUtf8(FilterWertDatei(u'H', quelle))), std::ios::binary) << zeile;

    // Plain copy: "Kopie von WAE", after OK a further own filter with the rules under its numbers.
    String titel, name;
    Auf([&](TDiplomFilterEingForm* f) {
        titel = f->lCaption2->Caption();
        name = f->eName->Text();
        f->btnEndeKv4->Click();
    });
    ASSERT_TRUE(DipFilterEingabe().Zeige(nullptr, wae, true, true, 0));
    EXPECT_EQ(U8(titel), T(u"neuer Filter"));
    EXPECT_EQ(U8(name), T(u"Kopie von") + " WAE");
    auto kopie = Arbeit(Letzter());
    EXPECT_EQ(kopie->Eig(), u'E');
    EXPECT_NE(kopie->getAutore(), wae);
    const auto regeln = Regeln(u'E', kopie->RefOrig());
    ASSERT_EQ(regeln.size(), 2u);
    // The source has r2 below r1. In the copy the child must point to the new number of its
    // parent; keeping r1 would tie it to a rule of the supplied filter.
    EXPECT_EQ(regeln[0].second, 0);
    EXPECT_EQ(regeln[1].second, regeln[0].first);
    // Only the key carries the copied rule's new number; the text still says r2, as values are
    // taken over unchanged.
    std::snprintf(zeile, sizeof zeile, "%8d  1 1Wert von %d\r\n", regeln[1].first, r2);
    EXPECT_EQ(Lies(fs::path(StringToUtf8(FilterWertDatei(u'E', kopie->RefOrig())))), zeile);

    // A copy whose rules are edited before OK: the editor works on the copy's rules.
    Integer kopieRef = 0;
    Auf(
        [&](TDiplomFilterEingForm* f) {
            // The click opens the rule editor, so the second callback runs to its end before this
            // line returns. After that dbFilter already refers to the copy's own row, and its
            // number is taken while the dialog is still open.
            f->ZelkBtn2->Click();
            kopieRef = f->Ctrl->dbFilter->RefOrig();
            f->btnEndeKv4->Click();
        },
        [](TFilterEditor_* e) {
            // A page set in code raises no change event, as usual in the VCL, so the handler is
            // called by hand. The steps add one rule with the tree's first node selected, then
            // leave the editor by way of the tabZF page.
            e->Pages->SetActivePage(e->tabregeln);
            e->PagesChange();
            e->TreeRegeln->Select(e->TreeRegeln->Items().GetFirstNode());
            e->btnRegelnNeu->Click();
            e->btnRegelAuswahlA->Click();
            e->btnweiterallClick();
            e->Pages->SetActivePage(e->tabZF);
            e->PagesChange();
            e->btnweiterallClick();
        });
    const Integer vorher = Letzter();
    ASSERT_TRUE(DipFilterEingabe().Zeige(nullptr, wae, true, true, 0));
    // The supplied filter keeps its 2 rules, while the copy has 3: the 2 copied ones and the one
    // added in the editor.
    EXPECT_EQ(Regeln(u'H', quelle).size(), 2u);
    EXPECT_NE(kopieRef, quelle);
    EXPECT_EQ(Regeln(u'E', kopieRef).size(), 3u);
    // Stored once: one further working filter, on the copy's own row.
    EXPECT_EQ(Letzter(), vorher + 1);
    EXPECT_EQ(Arbeit(Letzter())->RefOrig(), kopieRef);
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(meldungen.empty()) << meldungen.front();
}

TEST_F(DipFilterEingabeTest, TheNoteOfACopyIsItsOwnAndTheSourcesNoteStays) {
    const Integer quelle = Filter(u'H', u"WAC");
    {
        auto f = Arbeit(quelle);
        // setNotiz returns the reference under which the text is kept. The working row must hold
        // it and be stored again, otherwise the dialog would find a source without a note.
        f->setRefNotiz(f->setNotiz(true, u"geliefert"));
        ASSERT_GT(f->RefNotiz(), 0);
        ASSERT_TRUE(f->SpeicherFilter(false, false));
    }
    // Auf knows only the filter dialog and the rule editor, so this test sets its own responder.
    // The click on ZelkBtn1 brings up the memo form, and the responder is entered a second time
    // before the first call has returned.
    alt_ = SetDialogResponder([](const TDialogRequest& q) {
        TDialogAnswer a;
        if (auto* f = q.Kind == dkForm ? dynamic_cast<TDiplomFilterEingForm*>(q.Form) : nullptr) {
            f->ZelkBtn1->Click();
            f->btnEndeKv4->Click();
            a.Answered = false;
            return a;
        }
        if (auto* m = q.Kind == dkForm ? dynamic_cast<TToolsMemoForm*>(q.Form) : nullptr) {
            // The copy's note starts with the source's text.
            EXPECT_NE(U8(m->memo1->Lines().Text()).find("geliefert"), std::string::npos);
            m->memo1->Lines().Clear();
            m->memo1->Lines().Add(u"eigene Notiz");
            m->btnEndekv4->Click();
            // Unlike the filter dialog, the memo form is not run on: it is answered at once with
            // the result its own button has set.
            a.Result = m->ModalResult();
            return a;
        }
        a.Result = mrCancel;
        return a;
    });
    const Integer vorher = Letzter();
    ASSERT_TRUE(DipFilterEingabe().Zeige(nullptr, quelle, true, true, 0));
    EXPECT_EQ(Letzter(), vorher + 1);
    auto kopie = Arbeit(Letzter());
    EXPECT_EQ(kopie->Eig(), u'E');
    EXPECT_NE(U8(kopie->getNotiz(false)).find("eigene Notiz"), std::string::npos);
    // A copy that merely took over the source's note reference would have changed this text as
    // well.
    EXPECT_EQ(U8(Arbeit(quelle)->getNotiz(true)), "geliefert");
    EXPECT_TRUE(meldungen.empty()) << meldungen.front();
}

TEST_F(DipFilterEingabeTest, ANewFilterWhoseRulesWereEditedStaysAfterCancel) {
    const Integer vorher = Letzter();
    Auf(
        [](TDiplomFilterEingForm* f) {
            f->eName->SetText(u"nur Regeln");
            f->eKlasse->SetText(u"A");
            // Rules need a stored filter to belong to, so the new filter is written with the name
            // and class entered so far before the editor works on it. The later cancel does not
            // take that row back.
            f->ZelkBtn2->Click();
            f->btnabbruchkv4->Click();
        },
        [](TFilterEditor_* e) { e->btnweiterallClick(); e->btnabbruchall->Click(); });
    // The result is false because the dialog was cancelled, although the working list has grown by
    // one. Callers cannot conclude from false that nothing was stored.
    EXPECT_FALSE(DipFilterEingabe().Zeige(nullptr, 0, true, false, 0));
    ASSERT_EQ(Letzter(), vorher + 1);
    auto f = Arbeit(Letzter());
    EXPECT_EQ(U8(f->Name()), "Nur Regeln");
    EXPECT_EQ(U8(f->Klasse()), "A");
    EXPECT_EQ(f->Eig(), u'E');
}

TEST_F(DipFilterEingabeTest, TheNamesFirstLetterAnEmptyNameAndAChangeKeepingItsRows) {
    const Integer ref = Filter(u'E', u"Eigen");
    const Integer eigen = Arbeit(ref)->RefOrig();
    std::ofstream(fs::path(StringToUtf8(FilterWertDatei(u'E', eigen))), std::ios::binary) << "       0  1 1x\r\n";
    struct Fall {
        const char16_t* eingabe;
        // Only the first letter of "abc" is raised. "äbc" and "1abc" are stored as typed, so
        // neither an umlaut nor a digit at the start is changed.
        const char* gespeichert;
    } const faelle[] = {{u"abc", "Abc"}, {u"äbc", "äbc"}, {u"1abc", "1abc"}};
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(U8(fall.eingabe));
        String titel;
        Auf([&](TDiplomFilterEingForm* f) {
            titel = f->lCaption2->Caption();
            f->eName->SetText(u"   ");
            f->btnEndeKv4->Click();
            // A name of blanks counts as empty: OK reports it and leaves the result at mrNone, so
            // the dialog stays open and the second click can succeed on the same form.
            EXPECT_EQ(f->ModalResult(), mrNone);
            f->eName->SetText(fall.eingabe);
            f->btnEndeKv4->Click();
        });
        // Emptied for each case, so the check below expects exactly the one message from the blank
        // name of this pass.
        meldungen.clear();
        ASSERT_TRUE(DipFilterEingabe().Zeige(nullptr, ref, false, false, 0));
        EXPECT_EQ(meldungen, (std::vector<std::string>{T(u"kein Name angegeben")}));
        EXPECT_EQ(U8(titel), T(u"Filter ändern"));
        auto f = Arbeit(ref);
        EXPECT_EQ(U8(f->Name()), fall.gespeichert);
        // A change must write to the same own row. The value file is found through that row's
        // number, so a new number would cut the filter off from its values.
        EXPECT_EQ(f->RefOrig(), eigen);
        TdbDipFilter e(eDipFilterEig, eTreiberSQLite);
        ASSERT_TRUE(e.FindeNr(eigen));
        EXPECT_EQ(U8(e.Name()), fall.gespeichert);
    }
    // After three changes of the name the file still has its original bytes under its original
    // name.
    EXPECT_EQ(Lies(fs::path(StringToUtf8(FilterWertDatei(u'E', eigen)))), "       0  1 1x\r\n");
}

}  // namespace
