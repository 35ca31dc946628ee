/*
 * Asks for a call in a fixed-size dialog, then narrows the attached list to a key range and
 * positions it. The button handler derives an upper-case base from the typed text, sets the range
 * on the list and, when the text is more than a prefix, walks the logbook's QSOs under the list's
 * own filter. List and logbook are borrowed pointers; without a list the search only closes the
 * dialog.
 */
#include "entry/panes/suche_klein.h"

#include "foundation/string_toolkit.h"
#include "platform/rtl/sysutils.h"
#include "storage/db_base.h"
#include "storage/db_treiber.h"
#include "storage/sqlite/sqlite_driver.h"
#include "tables/prefix/prefix_object.h"
#include "tables/projects/project.h"
#include "tables/qso/qso_finder.h"
#include "tables/qso/qso_tabelle.h"
#include "ui/browser/qkbrow.h"
#include "ui/layout/layout_basis.h"
#include "ui/widgets/winskal.h"

namespace {

// Without the prefix object only trimming and upper case remain, so " dl1abc " becomes DL1ABC.
String Basis(const String& call) { return AnsiUpperCase(oPrefix ? Prefix().CallAusCall(call) : Trim(call)); }

}  // namespace

TSucheQE_::TSucheQE_(TComponent* aowner, TqkBrow* brow_, TdbProject* dbProject_)
    : TqkForm(aowner, false), dbProject(dbProject_), brow(brow_) {
    SetName(u"SucheQE_");
    SetCaption(u"Suche");
    SetBorderStyle(bsDialog);
    SetBorderIcons(biSystemMenu);
    SetPosition(poScreenCenter);
    SetKeyPreview(true);
    Font().SetName(u"MS Sans Serif");
    Font().SetHeight(-11);
    SetClientSize(205, 107);

    Label2 = new TStaticText(this);
    Label2->SetParent(this);
    Label2->SetBounds(8, 6, 150, 17);
    Label2->SetCaption(u"Rufzeichen:");
    Label2->Font().SetStyle(fsBold);
    eSuche = new TqkEdit(this);
    eSuche->SetParent(this);
    eSuche->SetBounds(8, 24, 169, 21);
    eSuche->SetHelpContext(100200003);
    eSuche->SetMaxLength(255);
    Label2->SetFocusControl(eSuche);
    btnendekv4 = new TqkBitBtn(this);
    btnendekv4->SetParent(this);
    btnendekv4->SetqkKind(bkOK);
    btnendekv4->SetCaption(u"&Suchen");
    // Must follow SetqkKind: bkOK brings its own modal result, while here the click handler sets
    // the result once the search is done.
    btnendekv4->SetModalResult(mrNone);
    btnendekv4->SetBounds(8, 56, 90, 35);
    btnendekv4->OnClick = [this](TObject* s) { btnendekv3Click(s); };
    btnAbbruchkv4 = new TqkBitBtn(this);
    btnAbbruchkv4->SetParent(this);
    btnAbbruchkv4->SetqkKind(bkCancel);
    btnAbbruchkv4->SetCaption(u"&Abbrechen");
    btnAbbruchkv4->SetBounds(104, 56, 99, 35);
    // Escape cancels, also from the call field.
    OnKeyDown = [this](TObject*, Word& key, TShiftState) {
        // KeyPreview lets the form see the key before the focused control; zeroing it keeps the
        // field from handling Escape too.
        if (key == 27) {
            key = 0;
            SetModalResult(mrCancel);
        }
    };

    InitForm();
    // FormCreate.
    SetScaled(Winskal().Skal10(this, false));
    qe_ = false;
    LayoutObjekt().FormKv4(this, true, true, nullptr);
    eSuche->SetAutoSelect(true);
    SetActiveControl(eSuche);
}

void TSucheQE_::initMitDaten(TqkBrow* brow_, TdbProject* dbProject_) {
    brow = brow_;
    dbProject = dbProject_;
    eSuche->SetText(String());
    eSuche->SetAutoSelect(true);
    SetActiveControl(eSuche);
    eSuche->SelectAll();
}

void TSucheQE_::btnendekv3Click(TObject*) {
    letzteRef_ = 0;
    if (brow && brow->PBrowser) {
        const String T = eSuche->Text().substr(0, 255);
        const String U = AnsiUpperCase(Trim(T));
        const String S = Basis(T);
        brow->SetKeyNr(qe_ ? 5 : 6, true);
        // For the base DL1ABC the range runs from DL1ABC to DL1ABCZZZZZZ, which takes in calls
        // that go on after the base.
        brow->SetLowHighKey(oStrings->Str2KeyStr(S), oStrings->Str2KeyStr(S + u"ZZZZZZ"));
        Integer r = 0;
        const String pref = AnsiUpperCase(oPrefix ? Prefix().PrefAusCall(U) : U);
        // Without the prefix object pref equals S, so only the range is set and r stays 0; the
        // same holds for an empty base or a missing logbook.
        if (pref != S && dbProject && !S.empty()) {
            TdbQSO q(&dbProject->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
            // The list's filter goes along with the values of its parameters.
            if (TSqLiteDriver* d = q.getDB() ? q.getDB()->SqLiteTreiber : nullptr)
                for (const auto& [name, wert] : brow->GetFDFilterWerte()) d->SetZusatzParameter(name, TDBValue(wert));
            // The first QSO whose call begins with the whole typed text, before the base's QSOs end.
            for (bool da = SearchCall_(q, S, eDBLimitAll, eDBSearchCheckedAlle, brow->GetFDFilter()); da;
                 da = q.Naechste(true, true)) {
                // With DL1ABC/P typed and DL1ABC as base, a plain DL1ABC is passed over because
                // only its base fits, while DL1ABC/P ends the walk.
                const String c = AnsiUpperCase(Trim(q.LbGet(2)));
                if (c.substr(0, U.size()) == U) break;
                if (Basis(c).substr(0, S.size()) != S) break;
            }
            r = q.getWorkRefNr();
        }
        letzteRef_ = r;
        brow->SetAndUpdateBrowser(r, eBrowRefExakt, true, u"");
    }
    SetModalResult(mrOk);
}
