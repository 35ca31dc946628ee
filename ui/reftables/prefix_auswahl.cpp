/*
 * Finds the DXCC row for an ambiguous prefix. PrefixDXCCAuswahl first tries the entity the caller
 * already knows, then falls back to a default row if asking is switched off, and otherwise builds
 * a TPrefAuswahl, whose constructor reads and resolves up to 30 candidates into PA. The window is
 * shown only when the count leaves a real choice; the result comes back in ErgebnisPref and is put
 * into dbPrefix. Candidates are identified by their running number in one search order, so the
 * walks in FormCreate, in Waehle and for the single candidate must keep the same query and limit.
 */
#include "ui/reftables/prefix_auswahl.h"

#include "core/settings/setups.h"
#include "foundation/dates.h"
#include "foundation/dictionary.h"
#include "foundation/ssobject.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/forms.h"
#include "tables/prefix/prefix_object.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"
#include "ui/layout/layout_basis.h"
#include "ui/widgets/winskal.h"

#include <cmath>

namespace {

String Cut50(const String& s) { return s.size() > 50 ? s.substr(0, 50) : s; }
// Brings both sides of the prefix comparison to the same width of six characters.
String Pad6(const String& s) { return Strings().PadCut(s, 6, true); }

// Switches asking off for its lifetime (the window is built without further questions).
struct TOhneFrage {
    // The value found on entry, not a fixed true, is restored, so the guard can be nested or used
    // while asking is already off.
    bool alt;
    TOhneFrage() : alt(Prefix().GlobPrefixMenue) { Prefix().GlobPrefixMenue = false; }
    ~TOhneFrage() { Prefix().GlobPrefixMenue = alt; }
};

// Null without a project list or a current project; the caller then neither restores nor stores a
// window position.
TdbProject* AktProjekt() { return oProjecte ? oProjecte->getAktProject() : nullptr; }

}  // namespace

// =============================================================================================
// The choice

bool PrefixDXCCAuswahl(TdbPrefix& dbPrefix, const String& aCall, const String& aName, const String& aQTH,
                       const String& aDXCC, Integer aDatum, bool alleZeigen) {
    // A copy, because the searches below move dbPrefix to other rows while the loops still compare
    // against the prefix asked for.
    const String pref = dbPrefix.Prefix();
    TPrefixDatenbank& db = dbPrefix.Datenbank();

    if (!aDXCC.empty()) {
        if (dbPrefix.FindeDXCCPrefix(aDXCC, pref)) return true;
        for (bool ok = dbPrefix.SearchPrefixMenue(pref, u"", eDBLimitAll, eDBSearchCheckedAlle);
             ok && Pad6(dbPrefix.Prefix()) == Pad6(pref); ok = dbPrefix.Naechste()) {
            const TPrefix zeile = dbPrefix.GetRecPrefix();
            // Resolving for the date happens in a temporary object, so dbPrefix keeps its place in
            // the walk. On a match dbPrefix gets the row as it was read, not the resolved one.
            TdbPrefix tmp(ePrefix, db);
            tmp.SetRecPrefixP(zeile);
            if (tmp.GetPrefDXCC(aDatum) == aDXCC) {
                dbPrefix.SetRecPrefixP(zeile);
                return true;
            }
        }
    }

    if (!Prefix().GlobPrefixMenue) {
        // Each lookup runs only if the one before found nothing: the row with "-", then the one
        // with "1", then the first row of the prefix search. The result is false even when a row
        // was found, because nobody chose it.
        if (!dbPrefix.FindePrefixMenue(pref, u"-") && !dbPrefix.FindePrefixMenue(pref, u"1"))
            dbPrefix.SearchPrefixMenue(pref, u"", eDBLimit1, eDBSearchCheckedAlle);
        return false;
    }

    // The window is built before it is known whether it will be needed, since its constructor
    // fills PA, which the count below reads. The inner block ends the guard before the window can
    // be shown.
    std::unique_ptr<TPrefAuswahl> f;
    {
        TOhneFrage ohne;
        f = std::make_unique<TPrefAuswahl>(db, pref, aCall, aName, aQTH, aDXCC, aDatum);
    }

    // The candidates: distinct entities among the rows valid at the date.
    Integer n = 0, k = 0, g = 0;
    String referenz;
    // n counts the rows with an entity. k is 0 without a usable row, 1 if they all equal the first
    // one, and larger otherwise. Each row is compared with the first only, so A, A, B gives 2 and
    // A, B, B gives 3; below it matters only whether k is 0, 1 or at least 2.
    for (const PrefArrayEl& e : f->PA) {
        if (e.dxcc.empty()) continue;
        ++n;
        // Such a row still counts in n, so it can bring up the window when alleZeigen is set.
        if (e.Bemerk.find(u"(deleted)") != String::npos) continue;
        // Two rows are the same candidate only if dxcc, Country, waz and itu all agree; one entity
        // with different zones is therefore still a choice.
        const String schluessel = e.dxcc + u"|" + e.Country + u"|" + e.waz + u"|" + e.itu;
        if (k == 0) {
            referenz = schluessel;
            g = e.Nr;
            k = 1;
        } else if (schluessel != referenz) {
            ++k;
        }
    }
    // With alleZeigen repeated and deleted rows count too: two rows of the same entity give n = 2
    // and k = 1, and k becomes 2, so the window is shown.
    if (alleZeigen && n > k) k = n;

    TdbProject* projekt = AktProjekt();
    // A stored left position of 0 or less means none, and the window stays centred on the screen.
    if (projekt && projekt->Prefposx() > 0) {
        f->SetPosition(poDesigned);
        f->SetLeft(projekt->Prefposx());
        f->SetTop(projekt->PrefPosy());
    }

    bool gewaehlt = false, merken = false;
    if (k >= 2) {
        const TModalResult mr = f->ShowTransparentModal(nullptr);
        if (f->ErgebnisPref) dbPrefix.SetRecPrefixP(f->ErgebnisPref->GetRecPrefix());
        // Both are needed: closing the window by other means than Waehle leaves ErgebnisPref
        // empty, and then nothing counts as chosen.
        gewaehlt = mr == mrOk && f->ErgebnisPref;
        merken = true;
    } else if (k == 1) {
        Integer nr = 0;
        // Repeats the walk of Kandidaten with the same query and limit, so that nr reaches g at
        // the very row that was numbered g in PA.
        for (bool ok = dbPrefix.SearchPrefixMenue(pref, u"1", eDBLimitAll, eDBSearchCheckedAlle);
             ok && dbPrefix.Prefix() == pref && ++nr <= 30; ok = dbPrefix.Naechste()) {
            if (nr != g) continue;
            TOhneFrage ohne;
            TdbPrefix tmp(ePrefix, db);
            // The row is resolved in tmp and then replaces the one in dbPrefix. That ends its use
            // as a search cursor, hence the break right after it.
            tmp.SetRecPrefixP(dbPrefix.GetRecPrefix());
            tmp.GetPref(aDatum);
            dbPrefix.SetRecPrefixP(tmp.GetRecPrefix());
            gewaehlt = true;
            break;
        }
    }

    // Has to come before f.reset(), because the position is read from the window itself.
    if (projekt) {
        projekt->setPrefposx(f->Left());
        projekt->setPrefPosy(f->Top());
        projekt->Change(eDBChangeStd);
    }
    f.reset();

    if (!gewaehlt) {
        dbPrefix.Clear();
        return false;
    }
    const String c = Trim(aCall);
    // Only a choice made in the window is remembered, not a single candidate taken automatically.
    // The trimmed call must have at least four characters: three are not stored, four are.
    if (merken && c.size() > 3) {
        TdbPrefix eig(ePrefixEig, db);
        // An own prefix that already exists for the call is left as it is.
        if (!eig.FindePrefixPrim(aCall)) {
            eig.Clear();
            dbPrefix.CopyToEig(eig);
            eig.SetPrefix(aCall);
            eig.Add(eDBAddStd);
        }
    }
    return true;
}

// =============================================================================================
// The window

template <class F>
void TPrefAuswahl::Kandidaten(TdbPrefix& p, F&& f) {
    // Rows are numbered from 1, and the walk ends at the first row with another prefix or after
    // number 30, which keeps nr - 1 inside PA. When f returns false the walk stops and p stays on
    // that row; Waehle relies on this to keep its result.
    Integer nr = 0;
    for (bool ok = p.SearchPrefixMenue(pref, u"1", eDBLimitAll, eDBSearchCheckedAlle); ok && p.Prefix() == pref && ++nr <= 30;
         ok = p.Naechste())
        if (!f(nr, p)) return;
}

TPrefAuswahl::TPrefAuswahl(TPrefixDatenbank& db, const String& aPref, const String& aCall, const String& aName,
                           const String& aQTH, const String&, Integer aDatum)
    : TqkForm(Application, false), pref(aPref), call(aCall), pname(aName), qth(aQTH), db_(db) {
    // Must be set before FormCreate runs, which resolves the candidates and judges their validity
    // by this date.
    datum = aDatum == 0 ? Dates().TodayUTC() : aDatum;
    SetCaption(u"Auswahl DXCC");
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    SetKeyPreview(true);
    SetClientSize(498, 214);
    Font().SetName(u"Arial");

    panelOben = new TqkPanel(this);
    panelOben->SetParent(this);
    panelOben->SetBounds(5, 5, 488, 70);
    panelOben->SetBevelOuter(bvNone);
    lErklPrefix = new TLabel(this);
    lErklPrefix->SetParent(panelOben);
    lErklPrefix->SetBounds(8, 4, 472, 30);
    lErklPrefix->SetWordWrap(true);
    lErklPrefix->SetCaption(
        u"Für den Präfix stehen mehrere DXCC zur Auswahl. Durch Doppelklick auf einen der unteren Einträge wird dem "
        u"Präfix ein DXCC zugeordnet.");
    // Lies exactly over lErklPrefix; at the end of the constructor one of the two is hidden,
    // depending on whether a call was given.
    lErklCall = new TLabel(this);
    lErklCall->SetParent(panelOben);
    lErklCall->SetBounds(8, 4, 472, 30);
    lErklCall->SetWordWrap(true);
    lErklCall->SetCaption(
        u"Für das aktuelle Rufzeichen stehen mehrere DXCC zur Auswahl. Durch Doppelklick auf einen der unteren Einträge "
        u"wird dem QSO ein DXCC zugeordnet.");
    lQSO1 = new TLabel(this);
    lQSO1->SetParent(panelOben);
    lQSO1->SetBounds(8, 36, 230, 16);
    lQSO1->Font().SetStyle(fsBold);
    lQSO2 = new TLabel(this);
    lQSO2->SetParent(panelOben);
    lQSO2->SetBounds(8, 52, 472, 16);
    lQSO2->Font().SetStyle(fsBold);

    ptab = new TqkPanel(this);
    ptab->SetParent(this);
    ptab->SetBounds(5, 80, 488, 60);
    ptab->SetBevelOuter(bvNone);
    // An edit field of one pixel that holds the focus, so that the arrow keys arrive in
    // Edit1KeyDown although the rows are only panels and labels.
    Edit1 = new TEdit(this);
    Edit1->SetParent(this);
    Edit1->SetBounds(0, 0, 1, 1);
    Edit1->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { Edit1KeyDown(s, k, sh); };

    btnUebernahme = new TqkBitBtn(this);
    btnUebernahme->SetParent(this);
    btnUebernahme->SetqkKind(bkUebernahme);
    btnUebernahme->SetBounds(498 - 8 - 120 - 8 - 120, 170, 120, 38);
    // The click must not close the window by itself; Waehle sets mrOk once the row has been found
    // again.
    btnUebernahme->SetModalResult(mrNone);
    btnUebernahme->SetEnabled(false);
    btnUebernahme->OnClick = [this](TObject*) { Waehle(markiert_); };
    btnAbbruch = new TqkBitBtn(this);
    btnAbbruch->SetParent(this);
    btnAbbruch->SetqkKind(bkCancel);
    btnAbbruch->SetCaption(u"&Abbrechen");
    btnAbbruch->SetBounds(498 - 8 - 120, 170, 120, 38);
    lHinweis1 = new TLabel(this);
    lHinweis1->SetParent(this);
    lHinweis1->SetBounds(8, 170, 220, 16);
    lHinweis1->SetCaption(u"Sie können auch die Pfeiltasten ");
    lHinweis2 = new TLabel(this);
    lHinweis2->SetParent(this);
    lHinweis2->SetBounds(8, 186, 220, 16);
    lHinweis2->SetCaption(u"<hoch> und <runter> nutzen.");

    OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { FormKeyDown(s, k, sh); };
    OnResize = [this](TObject*) { FormResize(); };
    // Both calls come after the controls are created, because FormCreate colours, sizes and moves
    // them.
    InitForm();
    FormCreate();

    if (!call.empty()) {
        lQSO1->SetCaption(call + u"  " + Dates().DateToDateString(datum, u"yyyy-mm-dd"));
        lQSO2->SetCaption(pname + u"  " + qth);
        lErklPrefix->SetVisible(false);
    } else {
        lQSO1->SetCaption(pref);
        lErklCall->SetVisible(false);
    }
    SetActiveControl(Edit1);
}

TPrefAuswahl::~TPrefAuswahl() = default;

// Fills PA first, then builds the rows from it, and places the buttons last, as BaueZeilen may
// have changed the window's height.
void TPrefAuswahl::FormCreate() {
    SetScaled(Winskal().Skal10(this, false));
    LayoutObjekt().FormLayout(this, true, true);
    PA = PrefArray{};
    if (oSetups) ptab->SetColor(oSetups->getLayout()->HGColorEingFenster_gc);
    TdbPrefix p(ePrefix, db_);
    Kandidaten(p, [this](Integer nr, TdbPrefix& q) {
        // Resolved in a separate object, so q can go on with the walk and still gives the validity
        // dates of the row as stored.
        TdbPrefix tmp(ePrefix, db_);
        tmp.SetRecPrefixP(q.GetRecPrefix());
        tmp.GetPref(datum);
        PrefArrayEl& e = PA[nr - 1];
        e.Nr = nr;
        e.dxcc = Cut50(tmp.DXCC());
        e.Country = Cut50(tmp.Country());
        e.Bemerk = Cut50(tmp.Bemerk());
        e.waz = Cut50(tmp.WAZ());
        e.itu = Cut50(tmp.ITU());
        // A row not valid at the date is shown, marked as deleted.
        const Integer bis = q.bis(), seit = q.seit();
        // A date of 0 sets no limit, and the last day itself is still valid. With datum 500, a bis
        // of 400 or a seit of 600 marks the row; a bis of 500 or 0 does not.
        if ((bis > 0 && bis < datum) || (seit > datum && datum > 0)) e.Bemerk = Cut50(e.Bemerk + u"  (deleted)");
        return true;
    });
    if (!LayoutObjekt().UseThemes()) {
        panelOben->SetStyleName(u"Windows");
        ptab->SetStyleName(u"Windows");
    }
    BaueZeilen();
    FormResize();
}

void TPrefAuswahl::BaueZeilen() {
    // Deleting the panel takes its child rows with it, so the pointers in panelUG, the row count
    // and the mark have to be reset at once.
    delete ptab2;
    panelUG = {};
    zeilen_ = 0;
    markiert_ = 0;
    ptab2 = new TqkPanel(this);
    ptab2->SetParent(ptab);
    ptab2->SetAlign(alClient);
    ptab2->SetBevelOuter(bvNone);
    ptab2->SetParentColor(true);
    // The labels' font measures the columns.
    Canvas().Font().Assign(Font());
    // At least 1, so that the columns cannot all collapse onto the left edge.
    const Integer u = std::max<Integer>(1, Canvas().TextWidth(u"8"));
    const Integer h = static_cast<Integer>(std::lround(Canvas().TextHeight(u"X") * 1.1));
    const Integer W10 = Wert2ScreenX(10, eFontFaktorWidth), H10 = Wert2ScreenX(10, eFontFaktorHeight);
    const Integer H2 = Wert2ScreenX(2, eFontFaktorHeight), W20 = Wert2ScreenX(20, eFontFaktorWidth);
    ptab->SetWidth(ClientWidth() - Wert2ScreenX(16, eFontFaktorWidth));
    panelOben->SetWidth(ptab->Width());
    ptab->SetHeight(h + H10);
    Integer formHoehe = Wert2ScreenX(50, eFontFaktorHeight) + ptab->Top() + btnUebernahme->Height() +
                        Wert2ScreenX(20, eFontFaktorHeight) + 8;
    // Column starts in characters, counted from 1 and measured in widths of the digit 8: with u =
    // 7 the fourth column starts at (17 - 1) * 7 = 112 pixels.
    static const Integer spalten[6] = {2, 6, 14, 17, 21, 46};
    // slot is the place on screen, tag the candidate number. The heading has tag 0 and gets no
    // handlers, and Markiere and the arrow keys pass over it.
    auto zeile = [&](Integer slot, const std::array<String, 6>& texte, Integer tag) {
        auto* p = new TqkPanel(this);
        p->SetParent(ptab2);
        p->SetBevelOuter(bvNone);
        p->SetParentColor(true);
        p->SetBounds(W10, H10 + h * (slot - 1), ptab->Width() - W20, h);
        p->SetTag(tag);
        for (int i = 0; i < 6; ++i) {
            auto* l = new TLabel(this);
            l->SetParent(p);
            l->SetLeft((spalten[i] - 1) * u);
            l->SetTop(slot == 1 ? H2 : 0);
            l->SetCaption(texte[i]);
            l->SetTag(tag);
            if (tag > 0) {
                // A click on a label does not reach the panel beneath it, so the labels carry the
                // same handlers. tag is captured by value because the handler outlives this call.
                l->OnClick = [this, tag](TObject*) { Markiere(tag); };
                l->OnDblClick = [this, tag](TObject*) { Waehle(tag); };
            }
        }
        if (tag > 0) {
            p->OnClick = [this, tag](TObject*) { Markiere(tag); };
            p->OnDblClick = [this, tag](TObject*) { Waehle(tag); };
        }
        panelUG[slot - 1] = p;
    };
    zeile(1, {Uebersetze(u"Nr"), Uebersetze(u"DXCC"), Uebersetze(u"CQ"), Uebersetze(u"ITU"), Uebersetze(u"Land"),
              Uebersetze(u"Bemerkung")},
          0);
    Integer slot = 1;
    for (const PrefArrayEl& e : PA) {
        // Unused elements of PA have an empty dxcc and are passed over. The heading takes the
        // first of the 30 slots, which leaves 29 for candidates. The tag stays the number in PA,
        // so the tags shown may have gaps.
        if (e.dxcc.empty() || slot >= 30) continue;
        ++slot;
        String nr = IntToStr(e.Nr);
        if (nr.size() < 2) nr = u" " + nr;
        zeile(slot, {nr, e.dxcc, e.waz, e.itu, e.Country, e.Bemerk}, e.Nr);
        formHoehe += h;
        ptab->SetHeight(ptab->Height() + h);
        ++zeilen_;
    }
    // The window only grows here; with few rows it keeps its present height.
    SetClientHeight(std::max(formHoehe, ClientHeight()));
}

// A tag that no row carries acts like 0: every row goes back to the normal colours and the button
// is disabled.
void TPrefAuswahl::Markiere(Integer tag) {
    markiert_ = 0;
    for (TqkPanel* p : panelUG) {
        if (!p || p->Tag() == 0) continue;
        const bool an = p->Tag() == tag;
        if (an) markiert_ = tag;
        p->SetParentColor(!an);
        if (an) p->SetColor(clNavy);
        for (Integer i = 0; i < p->ControlCount(); ++i)
            if (auto* l = dynamic_cast<TLabel*>(p->Controls(i))) l->Font().SetColor(an ? clWhite : clBlack);
    }
    btnUebernahme->SetEnabled(markiert_ > 0);
    if (markiert_ > 0) btnUebernahme->SetDefault(true);
}

void TPrefAuswahl::Waehle(Integer tag) {
    Markiere(tag);
    if (tag == 0) return;
    auto e = std::make_unique<TdbPrefix>(ePrefix, db_);
    bool gefunden = false;
    // PA holds only shortened texts, so the row is searched for in the table again. Returning
    // false at the wanted number leaves *e on it, resolved for the date.
    Kandidaten(*e, [&](Integer nr, TdbPrefix& q) {
        if (nr != tag) return true;
        TOhneFrage ohne;
        q.GetPref(datum);
        gefunden = true;
        return false;
    });
    // If the row can no longer be found, the window stays open and an earlier ErgebnisPref is
    // kept.
    if (!gefunden) return;
    ErgebnisPref = std::move(e);
    SetModalResult(mrOk);
}

// Keeps the buttons and hints at the lower edge, measured from the current client height.
void TPrefAuswahl::FormResize() {
    const Integer H4 = Wert2ScreenX(4, eFontFaktorHeight);
    const Integer top = ClientHeight() - btnUebernahme->Height() - H4;
    btnUebernahme->SetTop(top);
    btnAbbruch->SetTop(top);
    lHinweis1->SetTop(top);
    lHinweis2->SetTop(top + lHinweis1->Height());
}

void TPrefAuswahl::Edit1KeyDown(TObject*, Word& Key, TShiftState) {
    // Without rows tags would be empty and the index calculations below would reach outside it.
    if (zeilen_ == 0) return;
    std::vector<Integer> tags;
    for (TqkPanel* p : panelUG)
        if (p && p->Tag() > 0) tags.push_back(static_cast<Integer>(p->Tag()));
    Integer pos = -1;
    for (size_t i = 0; i < tags.size(); ++i)
        if (tags[i] == markiert_) pos = static_cast<Integer>(i);
    const Integer n = static_cast<Integer>(tags.size());
    if (Key == VK_DOWN) {
        // Wraps around at the ends. With tags 1, 3, 4, down goes from 4 to 1 and up from 1 to 4;
        // without a mark, down takes the first row and up the last. Key = 0 keeps the edit field
        // from handling the key as well.
        Markiere(tags[pos < 0 || pos == n - 1 ? 0 : pos + 1]);
        Key = 0;
    } else if (Key == VK_UP) {
        Markiere(tags[pos <= 0 ? n - 1 : pos - 1]);
        Key = 0;
    }
}

void TPrefAuswahl::FormKeyDown(TObject*, Word& Key, TShiftState) {
    // Arrives here first because KeyPreview is on, whichever control has the focus.
    if (Key != VK_ESCAPE) return;
    Key = 0;
    SetModalResult(mrCancel);
}
