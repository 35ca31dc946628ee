/*
 * Asks for a field and a term and moves a QSO grid to a matching record. Execute fills the form
 * from the logbook record; StarteSuche writes the choices back into that record before calling
 * DoSuche, which reads field and sort choice from there and takes only the term as an argument.
 * DoSuche then either switches the grid to the field's key and looks the term up, or keeps the
 * present order and uses the current key or an SQL condition. A hit ends with the grid placed on
 * the record's reference number.
 */
#include "log/list/suchen_qso.h"

#include "core/settings/general_switches.h"
#include "core/settings/setups.h"
#include "foundation/dates.h"
#include "foundation/dictionary.h"
#include "foundation/ssobject.h"
#include "foundation/string_toolkit.h"
#include "log/list/qso_liste.h"
#include "platform/rtl/classes.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/forms.h"
#include "storage/sqlite/sqlite_driver.h"
#include "tables/columns/caption_text.h"
#include "tables/prefix/prefix_object.h"
#include "tables/projects/project.h"
#include "tables/qso/qso_matcher.h"
#include "tables/qso/qso_tabelle.h"
#include "ui/browser/qkbrow.h"
#include "ui/layout/layout_basis.h"
#include "ui/widgets/winskal.h"

namespace {

bool Egb(TdbProject& p) { return p.GetTyp() == eProjectAuswertung; }

bool LC(const TDatenQSOBrowPrimCtrl& c) {
    return c.eShowLogWas == eShowLogCheckKomfortsuche || c.eShowLogWas == eShowLogCheckSchnellsuche;
}

bool AwardSchluessel(enumLbWas w) { return w == eLbFiEingereicht || w == eLbFiBestaetigt || w == eLbFiGesperrt; }

// A typed date as the SQLite date key ("yyyymmdd"); empty when it is no date.
String DatumsKey(const String& s) {
    const Integer d = Dates().DateStringToDate(Trim(s), u"yyyy-mm-dd");
    // Text that is no date gives the marker 0xFFFFFFFF; other negative values are refused as well.
    // The caller then gets an empty string and skips the key search. A valid "2024-03-05" becomes
    // "20240305".
    if (d == Integer(0xFFFFFFFF) || d < 0) return String();
    return Dates().DateToDateString(d, u"yyyymmdd");
}

// Same check as in DatumsKey, but the result keeps its hyphens, "2024-03-05", as the SQL condition
// in DoSuche is given it.
String DatumIso(const String& s) {
    const Integer d = Dates().DateStringToDate(Trim(s), u"yyyy-mm-dd");
    if (d == Integer(0xFFFFFFFF) || d < 0) return String();
    return Dates().DateToDateString(d, u"yyyy-mm-dd");
}

}  // namespace

// ------------------------------------------------------------------------------------------------
// form

TSuchenQSOForm::TSuchenQSOForm(TComponent* aowner, TSuchenQSOCtrl* ctrl) : TqkForm(aowner, false), Ctrl(ctrl) {
    SetName(u"SuchenQSOForm");
    SetCaption(Uebersetze(u"Suche"));
    SetBorderStyle(bsDialog);
    SetBorderIcons(biSystemMenu);
    SetPosition(poScreenCenter);
    SetKeyPreview(true);
    Font().SetName(u"Arial");
    Font().SetHeight(-12);
    SetClientSize(420, 270);

    lUeberschrift = new TLabel(this);
    lUeberschrift->SetParent(this);
    lUeberschrift->SetBounds(12, 8, 390, 18);
    lUeberschrift->SetCaption(Uebersetze(u"QSO suchen"));
    lUeberschrift->Font().SetStyle(fsBold);
    auto* text = new TLabel(this);
    text->SetParent(this);
    text->SetBounds(12, 30, 396, 34);
    text->SetWordWrap(true);
    text->SetCaption(Uebersetze(u"Wählen Sie das Feld aus, nach dem gesucht werden soll und tragen Sie anschließend den "
                                u"Suchbegriff ein:"));
    auto label = [this](const String& s, Integer y) {
        auto* l = new TLabel(this);
        l->SetParent(this);
        l->SetBounds(12, y + 3, 110, 16);
        l->SetCaption(s);
        return l;
    };
    label(Uebersetze(u"Suche in:"), 70);
    ComboWer = new TComboBox(this);
    ComboWer->SetName(u"ComboWer");
    ComboWer->SetParent(this);
    ComboWer->SetStyle(csDropDownList);
    ComboWer->SetBounds(130, 70, 270, 21);
    ComboWer->Items().Add(Uebersetze(u"Zuvuzev bzw. Daten-Datei"));
    ComboWer->Items().Add(Uebersetze(u"auszudruckende Einträge"));
    label(Uebersetze(u"Suchfeld"), 100);
    eSuchfeld = new TComboBox(this);
    eSuchfeld->SetName(u"eSuchfeld");
    eSuchfeld->SetParent(this);
    eSuchfeld->SetStyle(csDropDownList);
    eSuchfeld->SetBounds(130, 100, 270, 21);
    eSuchfeld->OnChange = [this](TObject*) { eSuchfeldChange(); };
    label(Uebersetze(u"Suchbegriff"), 130);
    _eSuche = new TqkEdit(this);
    _eSuche->SetName(u"_eSuche");
    _eSuche->SetParent(this);
    _eSuche->SetBounds(130, 130, 270, 21);
    _eSuche->SetMaxLength(255);
    // Lies on the same spot as _eSuche; eSuchfeldChange shows one of the two. Ten characters are
    // just enough for "2024-03-05".
    dsuche = new TqkEdit(this);
    dsuche->SetName(u"dsuche");
    dsuche->SetParent(this);
    dsuche->SetBounds(130, 130, 110, 21);
    dsuche->SetMaxLength(10);
    dsuche->SetVisible(false);
    eSort = new TCheckBox(this);
    eSort->SetName(u"eSort");
    eSort->SetParent(this);
    eSort->SetBounds(130, 160, 270, 18);
    eSort->SetCaption(Uebersetze(u"Sortierung wechseln"));
    eBeginn = new TCheckBox(this);
    eBeginn->SetName(u"eBeginn");
    eBeginn->SetParent(this);
    eBeginn->SetBounds(130, 182, 270, 18);
    eBeginn->SetCaption(Uebersetze(u"ab Beginn suchen"));
    btnEndekv4 = new TqkBitBtn(this);
    btnEndekv4->TComponent::SetName(u"btnEndekv4");
    btnEndekv4->SetParent(this);
    btnEndekv4->SetqkKind(bkOK);
    btnEndekv4->SetBounds(130, 215, 85, 35);
    btnabbruchkv4 = new TqkBitBtn(this);
    btnabbruchkv4->TComponent::SetName(u"btnabbruchkv4");
    btnabbruchkv4->SetParent(this);
    btnabbruchkv4->SetqkKind(bkCancel);
    btnabbruchkv4->SetBounds(222, 215, 85, 35);
    btnhilfekv4 = new TqkBitBtn(this);
    btnhilfekv4->TComponent::SetName(u"btnhilfekv4");
    btnhilfekv4->SetParent(this);
    btnhilfekv4->SetqkKind(bkHelp);
    btnhilfekv4->SetBounds(314, 215, 85, 35);
    btnhilfekv4->OnClick = [](TObject*) { Application->HelpContext(300050008); };
    OnKeyDown = [this](TObject*, Word& key, TShiftState) {
        if (key == VK_ESCAPE) {
            // Zeroing the key marks it as handled, so nothing else reacts to it. The form sees it
            // before the focused control because of KeyPreview.
            key = 0;
            SetModalResult(mrCancel);
        }
    };
    InitForm();
    SetScaled(Winskal().Skal10(this, false));
    LayoutObjekt().FormKv4(this, true, true, nullptr);
}

void TSuchenQSOForm::eSuchfeldChange() {
    // Starts from the present state of the box, because GetSort leaves both values alone when
    // there is no logbook or its DateiTyp is not 9.
    bool enabled = eSort->Enabled(), checked = eSort->Checked();
    if (Ctrl) Ctrl->GetSort(eSuchfeld->ItemIndex(), enabled, checked);
    eSort->SetEnabled(enabled);
    eSort->SetChecked(checked);
    const Integer i = eSuchfeld->ItemIndex();
    // The date field is recognised by its translated caption, so the entries of the field list
    // must be translated in the same way as this word.
    const bool datum = i >= 0 && i < eSuchfeld->Items().Count() && eSuchfeld->Items().Strings(i) == Uebersetze(u"Datum");
    dsuche->SetVisible(datum);
    _eSuche->SetVisible(!datum);
}

void TSuchenQSOForm::DatenInForm(const TSuchenQSOCtrlRec& R) {
    eSuchfeld->Items().Clear();
    if (R.TSsuchfeld)
        for (Integer i = 0; i < R.TSsuchfeld->Count(); ++i) eSuchfeld->Items().Add(R.TSsuchfeld->Strings(i));
    // A stored index can lie beyond the present list: 12 with eight entries selects the first one
    // instead.
    eSuchfeld->SetItemIndex(R.eSuchfeld_itemindex < eSuchfeld->Items().Count() ? R.eSuchfeld_itemindex : 0);
    eSort->SetChecked(R.eSort_checked);
    eBeginn->SetChecked(R.eBeginn_checked);
    ComboWer->SetItemIndex(R.combower_itemindex);
    // "Suche in:" always searches the list's own data.
    ComboWer->SetItemIndex(0);
    ComboWer->SetEnabled(false);
    _eSuche->SetText(R.suche_s);
    dsuche->SetText(String());
    // Called by hand so that the input field matches the preset search field. It may change the
    // sort box through GetSort, hence the second SetChecked after it.
    eSuchfeldChange();
    eSort->SetChecked(R.eSort_checked);
    // The focus has to go to the input that is visible for the chosen field.
    if (dsuche->Visible())
        SetActiveControl(dsuche);
    else
        SetActiveControl(_eSuche);
}

void TSuchenQSOForm::DatenAusForm(TSuchenQSOCtrlRec& R) {
    R.eSuchfeld_itemindex = eSuchfeld->ItemIndex();
    R.eSort_checked = eSort->Checked();
    R.eBeginn_checked = eBeginn->Checked();
    R.combower_itemindex = ComboWer->ItemIndex();
    // Visibility tells which input was in use; the hidden one may still hold text from an earlier
    // choice of field.
    R.suche_s = dsuche->Visible() ? dsuche->Text() : _eSuche->Text();
}

// ------------------------------------------------------------------------------------------------
// controller

TSuchenQSOCtrl::TSuchenQSOCtrl(TDatenQSOBrowPrimCtrl* brow) : BrowCtrl(brow) {}

TSuchenQSOCtrl::~TSuchenQSOCtrl() = default;

void TSuchenQSOCtrl::Preload() {
    // An existing form is used again, so calling this ahead of time makes the later Execute start
    // faster.
    if (!Form) Form = std::make_unique<TSuchenQSOForm>(Application, this);
}

void TSuchenQSOCtrl::InitDatenRec(TSuchenQSOCtrlRec& R) {
    R = TSuchenQSOCtrlRec{};
    // Created before the logbook is checked, so without a logbook the form gets an empty field
    // list with index 0.
    R.TSsuchfeld = std::make_unique<TStringList>();
    TdbProject* p = BrowCtrl ? BrowCtrl->dbProjectFest : nullptr;
    if (!p) return;
    const TLZuvuzev ll = p->getLL_();
    p->getSortItems(*R.TSsuchfeld, nullptr, LC(*BrowCtrl), kFnUebersetzen, Egb(*p));
    R.eSuchfeld_itemindex = ll.Suchindex;
    R.eSort_checked = ll.suchesortchecked != 0;
    R.eBeginn_checked = ll.suchebeginnchecked != 0;
    R.combower_itemindex = ll.suchewer;
}

// Ignores the field index: with DateiTyp 9 the sort box is available for every field and takes the
// state stored in the logbook record.
void TSuchenQSOCtrl::GetSort(Integer, bool& enabled, bool& checked) {
    TdbProject* p = BrowCtrl ? BrowCtrl->dbProjectFest : nullptr;
    if (!p || p->DateiTyp() != 9) return;
    enabled = true;
    checked = p->getLL_().suchesortchecked != 0;
}

// True means that the user confirmed with OK; it does not say whether a QSO was found.
bool TSuchenQSOCtrl::Execute() {
    bool ok = false;
    TSuchenQSOCtrlRec R;
    try {
        Preload();
        InitDatenRec(R);
        Form->DatenInForm(R);
        if (Form->ShowTransparentModal(nullptr) == mrOk) {
            ok = true;
            Form->DatenAusForm(R);
            StarteSuche(R);
        }
    } catch (const std::exception&) {
        ProtokolliereAusnahme(u"TSuchenQSOCtrl.Execute");
    }
    R.TSsuchfeld.reset();
    // With eKV7FktPreload the form stays alive for the next search; otherwise it is built anew
    // each time.
    if (!KV7Fkt(eKV7FktPreload)) Form.reset();
    return ok;
}

void TSuchenQSOCtrl::StarteSuche(TSuchenQSOCtrlRec& R) {
    TdbProject* p = BrowCtrl ? BrowCtrl->dbProjectFest : nullptr;
    if (!p) return;
    TLZuvuzev ll = p->getLL_();
    // An index of -1, nothing chosen, is raised to 0 before the narrowing; as a Byte it would turn
    // into 255.
    ll.Suchindex = static_cast<Byte>(std::max<Integer>(0, R.eSuchfeld_itemindex));
    ll.suchesortchecked = R.eSort_checked;
    ll.suchebeginnchecked = R.eBeginn_checked;
    String term = R.suche_s;
    if (p->DateiTyp() == 9) {
        const bool egb = AwardSchluessel(BrowCtrl->eLbWas);
        const Integer f = p->SortlistIndex2GlobCNr(ll.Suchindex, kFnUebersetzen, LC(*BrowCtrl), egb);
        // A field with key length 0 has no key to sort by. Clearing the flag sends DoSuche down
        // the path that keeps the list's order.
        if (p->getKeyLen(f, egb) == 0) ll.suchesortchecked = false;
        if (f == 1) term = Dates().VervollstaendigeDatum(term, false);
    }
    // Must come before DoSuche, which reads the record again with getLL_ and would otherwise
    // search with the previous field and sort choice.
    p->setLL(ll);
    p->Change(eDBChangeStd, u"TSuchenQSOCtrl.StarteSuche");
    TSuchenQSOFkt::DoSuche(*BrowCtrl, term, R.combower_itemindex == 0 || true);
}

// ------------------------------------------------------------------------------------------------
// the search

bool TSuchenQSOFkt::DoSuche(TDatenQSOBrowPrimCtrl& c, const String& suche, bool) {
    TdbProject* p = c.dbProjectFest;
    TqkBrow* B = c.brow;
    auto* T = B ? dynamic_cast<TdbQSO*>(B->dbFeld) : nullptr;
    // Needs a logbook, an opened grid and a QSO table behind that grid; the cast gives null for
    // any other table, and the search ends without a hit.
    if (!p || !B || !B->PBrowser || !T) return false;
    const TLZuvuzev ll = p->getLL_();
    const bool logbuch = p->DateiTyp() == 9;
    const bool lc = LC(c), egb = AwardSchluessel(c.eLbWas);
    const String getippt = AnsiUpperCase(Trim(suche));
    String s = getippt;
    const Integer F = p->SortlistIndex2GlobCNr(ll.Suchindex, kFnUebersetzen, lc, egb);
    bool reduziert = false;
    // For field 2 of a logbook the search runs with what CallAusCall makes of the input. If that
    // differs from the typed text, reduziert notes that a key hit is only a candidate, to be
    // compared with the full text below.
    if (logbuch && F == 2) {
        s = AnsiUpperCase(Prefix().CallAusCall(s));
        reduziert = s != getippt;
    }
    const bool datum = F == 1 || F == 83;
    bool treffer = false;
    if (ll.suchesortchecked) {
        TKeyStr lk, hk;
        // The flag is raised just for this call, of which only the returned key number is used; lk
        // and hk are not read afterwards.
        B->SortList2KeyOhneAction = true;
        const Integer key = c.DoBrowSortList2Key(ll.Suchindex, lk, hk);
        B->SortList2KeyOhneAction = false;
        B->SetKeyNr(static_cast<Word>(key), true);
        String k = s;
        if (datum) {
            // The descending date key counts down from 1000000000000, so later times get smaller
            // keys. "20240305" becomes 202403050000, plus 2359 for the end of the day
            // 202403052359, and the key is 797596947641. The search thus begins at the latest
            // minute of that day. An unreadable date leaves k empty and nothing is searched.
            k = DatumsKey(s);
            if (key == TDatenQSOBrowPrimCtrl::kKeyDatumESC && !k.empty())
                k = IntToStr(1000000000000LL - (StrToInt64Def(k, 0) * 10000 + 2359));
        }
        // With key 19 the term is converted by str2link and looked up under key 1, while the grid
        // itself is set to key 19.
        if (logbuch && key == 19 && !k.empty()) {
            k = Strings().str2link(k, false);
            treffer = !k.empty() && T->SearchPrim(k, 1, eDBLimit1, eDBSearchCheckedAlle, String());
        } else if (!k.empty()) {
            treffer = T->SearchPrim(k, key, eDBLimit1, eDBSearchCheckedAlle, String());
        }
        if (treffer && reduziert) {
            treffer = false;
            // Checks the current candidate first, then walks on in key order until field 2 equals
            // the typed text without regard to case. If the walk ends without such a record, there
            // is no hit.
            for (bool w = true; w; w = T->Naechste(true, true))
                if (AnsiUpperCase(Trim(T->LbGet(2))) == getippt) {
                    treffer = true;
                    break;
                }
        }
    } else {
        const Integer aktKey = B->GetCurrentKeyNr();
        TKeyStr lk, hk;
        B->SortList2KeyOhneAction = true;
        const Integer keyWahl = c.DoBrowSortList2Key(ll.Suchindex, lk, hk);
        B->SortList2KeyOhneAction = false;
        // A grid in date order can be narrowed by a filter and key bounds. Both are emptied first,
        // so that the hit may lie outside the range shown so far.
        if (logbuch && (aktKey == TDatenQSOBrowPrimCtrl::kKeyDatum || aktKey == TDatenQSOBrowPrimCtrl::kKeyDatumESC)) {
            B->SetFDFilter(String(), false);
            B->SetLowHighKey(TKeyStr{}, TKeyStr{});
        }
        // The current key serves only if it is also the key of the chosen field. A shortened call
        // goes to the SQL condition instead.
        const bool mitKey = logbuch && aktKey == keyWahl && !reduziert;
        if (mitKey) {
            String k = datum ? DatumsKey(s) : s;
            // Same descending date key as in the sorted search.
            if (datum && aktKey == TDatenQSOBrowPrimCtrl::kKeyDatumESC && !k.empty())
                k = IntToStr(1000000000000LL - (StrToInt64Def(k, 0) * 10000 + 2359));
            if (aktKey == 19)
                treffer = !s.empty() && T->SearchPrim(Strings().str2link(s, false), 1, eDBLimitAll, eDBSearchCheckedAlle, String());
            else if (!k.empty())
                treffer = T->SearchPrim(k, aktKey, eDBLimitAll, eDBSearchCheckedAlle, String());
        } else if (!s.empty()) {
            // Without a key of its own the field is searched by the database in the list's order:
            // the first QSO whose field begins with the term (a date: on that day).
            const TQSOProjekt* qp = &p->QSOSicht();
            String bed;
            if (datum) {
                const String iso = DatumIso(s);
                // An unreadable date leaves the condition empty, which the test before Erste
                // treats as no hit instead of sending empty brackets to the database.
                if (!iso.empty()) bed = ToMatchQSO().ErstelleSQL(1, eMatchGleich, iso, qp, false, eStrNoTest);
            } else {
                bed = ToMatchQSO().ErstelleSQL(F, eMatchBeginntMit, s, qp, false, eStrNoTest);
            }
            treffer = !bed.empty() && T->Erste(aktKey, eDBLimit1, u"(" + bed + u")");
        }
    }
    if (!treffer) return false;
    // T is the grid's own table object, so the reference number is taken before the grid is reset
    // and works with it again.
    const Integer ref = T->getWorkRefNr();
    if (ll.suchesortchecked && B->getBrowTreiberTyp() == eTreiberSQLite) {
        TKeyStr lk, hk;
        // Here the flag stays raised until ResetBrow has finished, not just for the key lookup.
        B->SortList2KeyOhneAction = true;
        const Integer key = c.DoBrowSortList2Key(ll.Suchindex, lk, hk);
        B->ResetBrow(static_cast<Byte>(ll.Suchindex), static_cast<Byte>(key), String(), String(), false, true, eBrowRefExakt);
        B->SortList2KeyOhneAction = false;
    }
    // Both ways of searching meet here: the grid is placed by reference number, so it does not
    // matter which key or condition found the record.
    B->SetAndUpdateBrowser(ref, eBrowRefExakt, true, u"");
    return true;
}
