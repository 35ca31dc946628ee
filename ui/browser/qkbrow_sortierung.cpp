// The sort orders of a record list: the list of orders with its grouped entries, the sort menu
// on the footer's sort button, the caption of that button, and the change of order that switches
// the key, rebuilds header and footer and keeps the record the user was on.
#include "ui/browser/qkbrow.h"

#include "foundation/dictionary.h"
#include "foundation/screen_service.h"
#include "foundation/ssobject.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/forms.h"
#include "storage/db_base.h"
#include "storage/db_treiber.h"
#include "storage/sqlite/sqlite_driver.h"

namespace {

// Keeps the sort orders of a list twice: as a string list that buffers the entries and as a popup
// menu built from it later. A grouped order carries a code such as A07, whose letter picks the
// heading and whose digits are the order's number; ungrouped orders go by position. The owner's
// hook turns an order into a key number with two bounds. A click on a menu item sets the stored
// index, which leads to the key, and a new key leads to a rebuild of header, footer and rows.
// Loops that only look for a key raise a probe flag around the hook.
const char16_t kKopf[] = u"<h>";

// The heading text of a group letter, empty for letters other than A..F.
String KopfText(char16_t l) {
    switch (l) {
    case u'A': return u"Hauptfelder";
    case u'B': return u"Zusatzfelder";
    case u'C': return u"Gegenstation";
    case u'D': return u"Mitgliedschaften";
    case u'E': return u"Eigene Station";
    case u'F': return u"Bemerkungen";
    default: return {};
    }
}

String KopfCaption(char16_t l) {
    // A letter without a heading text gives the bare marker, which still makes a caption that
    // IstKopf recognises.
    const String t = KopfText(l);
    return kKopf + (t.empty() ? String() : Uebersetze(t));
}

// The letter of a heading item with a known caption; 0 for any other caption.
char16_t KopfBuchstabe(const String& caption) {
    // The captions are built anew with the current translation, so a heading is found only while
    // its text translates as it did when the item was made.
    for (char16_t l = u'A'; l <= u'F'; ++l)
        if (caption == KopfCaption(l)) return l;
    // Three headings are also known in capitals: an item with the translated HAUPTFELDER gives the
    // same A as one with Hauptfelder.
    const struct {
        const char16_t* text;
        char16_t l;
    } gross[] = {{u"HAUPTFELDER", u'A'}, {u"ZUSATZFELDER", u'B'}, {u"GEGENSTATION", u'C'}};
    for (const auto& g : gross)
        if (caption == kKopf + Uebersetze(g.text)) return g.l;
    return 0;
}

// The marker counts anywhere in the caption, so the caption of an order must not contain it.
bool IstKopf(const TMenuItem* m) { return m->Caption().find(kKopf) != String::npos; }

// getSortListCaption cuts the button's text at this arrow, so the character here and the one
// searched for there have to stay the same.
String Pfeil() { return QkUseThemes() ? String(u"  \x25BC") : String(); }

}  // namespace

namespace kv::detail {

// A buffered entry "caption(A07)" taken apart; false for an entry without "(".
bool ZerlegeSortEintrag(const String& e, String& caption, String& code) {
    // Both results are set before the first exit, so an entry without a bracket still hands back
    // its whole text and an empty code.
    caption = e;
    code.clear();
    const size_t auf = e.find(u'(');
    if (auf == String::npos) return false;
    caption = oStrings->trim(e.substr(0, auf));
    const size_t zu = e.find(u')', auf + 1);
    code = zu == String::npos ? String() : e.substr(auf + 1, zu - auf - 1);
    // "Name(A07)" passes here: A07 has three characters, a capital letter and then a number.
    // Anything else in the first pair of brackets is taken as part of the caption.
    const bool gueltig = code.size() == 3 && code[0] >= u'A' && code[0] <= u'Z' && oStrings->IstZahl(code.substr(1), true);
    if (!gueltig) {
        // A caption with parentheses of its own: the code is the last five characters.
        const String ende = e.size() >= 5 ? e.substr(e.size() - 5) : e;
        // "Ort (Land)(B12)" comes here because Land has four characters. The last five, "(B12)",
        // are split off, which leaves the caption "Ort (Land)" and the code B12.
        caption = e.size() >= 5 ? e.substr(0, e.size() - 5) : String();
        code = oStrings->strZwischen(ende, u"(", u")", false);
    }
    return true;
}

// A07 becomes 7. The letter is lost, so numbers have to be unique across the groups, or a lookup
// by number stops at the first match.
Integer SortCodeNummer(const String& code) { return code.size() > 1 ? oStrings->StrToInt_(code.substr(1)) : 0; }

}  // namespace kv::detail

using kv::detail::SortCodeNummer;
using kv::detail::ZerlegeSortEintrag;

// ---------------------------------------------------------------------------------------------
// The list of orders and its menu

void TqkBrow::Sortlistitemsclear() {
    if (tsSortList) tsSortList->Clear();
    if (!SortlistMenu) return;
    TMenuItem& root = SortlistMenu->Items();
    // Deleting from the end keeps the remaining positions valid while the loop counts down.
    for (Integer i = root.Count() - 1; i >= 0; --i) root.Delete(i);
}

void TqkBrow::SortlistItemsadd(const String& caption, const String& gruppe) {
    String eintrag = caption;
    if (!gruppe.empty()) {
        SortListIstGruppiert = true;
        // The code joins the text only while there is no menu, because BaueSortlistMenu reads the
        // group back from the buffer. Later on the item gets its number directly from gruppe.
        if (!SortlistMenu) eintrag = caption + u"(" + gruppe + u")";
    }
    tsSortList->Add(eintrag);
    SortlistItemsadd2(caption, gruppe);
}

void TqkBrow::SortlistItemsadd2(const String& caption, const String& gruppe) {
    // Without a menu the entry just waits in the buffer; BaueSortlistMenu passes it through here
    // once the menu exists.
    if (!SortlistMenu) return;
    TMenuItem& root = SortlistMenu->Items();
    auto zeichner = [this](TMenuItem* m) {
        m->OnDrawItem = [this](TObject* s, TCanvas* c, const TRect& r, bool sel) { MenuItemallgDrawItem(s, *c, r, sel); };
        m->OnMeasureItem = [this](TObject* s, TCanvas* c, Integer& w, Integer& h) { MenuItemallgMeasureItem(s, *c, w, h); };
    };
    try {
        if (!gruppe.empty()) {
            bool kopf = root.Count() == 0;
            // Looks back for the last disabled item, which is the heading of the current group. A
            // new heading is due only if its letter differs: after a heading A the code B04 opens
            // group B, while A05 does not. Entries must therefore arrive group by group, or a
            // heading appears twice.
            for (Integer i = root.Count() - 1; i >= 0 && !kopf; --i) {
                const TMenuItem* m = root.Items(i);
                if (m->Enabled()) continue;
                const char16_t l = KopfBuchstabe(m->Caption());
                // A disabled item with an unknown caption gives 0 and does not start a new group.
                kopf = l != 0 && l != gruppe[0];
                break;
            }
            if (kopf) {
                auto* k = new TMenuItem(this);
                k->SetCaption(KopfCaption(gruppe[0]));
                k->SetEnabled(false);
                k->SetBreak(mbBarBreak);
                root.Add(k);
                zeichner(k);
            }
        }
        auto* m = new TMenuItem(this);
        m->SetCaption(caption);
        m->SetRadioItem(true);
        // The tag ties the item to its order number, since headings shift the menu positions of a
        // grouped list.
        if (!gruppe.empty()) m->SetTag(SortCodeNummer(gruppe));
        const Integer n = root.Count();
        // n is the count before adding, so the eleventh item (n = 10) opens the second column and
        // the twenty-first the third. Grouped lists get their columns from the headings instead.
        if (!SortListIstGruppiert && n > 1 && n % 10 == 0 && root.Items(n - 1)->Break() != mbBarBreak) m->SetBreak(mbBarBreak);
        m->OnClick = [this](TObject* s) { SortListChange(s); };
        root.Add(m);
        SortlistMenu->SetOwnerDraw(true);
        zeichner(m);
    } catch (const std::exception& e) {
        // The items appended so far stay; the list goes on with them.
        ProtokolliereAusnahme(u"TqkBrow.SortlistItemsadd2", Utf8ToString(e.what()));
    }
}

String TqkBrow::SortListItems(Integer nr) {
    // nr is a position in an ungrouped list but the number from the code in a grouped one. The
    // entry at that position remains the answer if no order has the number.
    const Integer n = SortListItemsCount();
    String r = nr >= 0 && nr < n ? tsSortList->Strings(nr) : String();
    if (!SortListIstGruppiert) return r;
    if (SortlistMenu) {
        TMenuItem& root = SortlistMenu->Items();
        // Headings get no tag of their own and would match order 0; the test for enabled items
        // keeps them out.
        for (Integer i = 0; i < root.Count(); ++i)
            if (root.Items(i)->Tag() == nr && root.Items(i)->Enabled()) return root.Items(i)->Caption();
        return r;
    }
    for (Integer i = 0; i < n; ++i) {
        String c, code;
        if (ZerlegeSortEintrag(tsSortList->Strings(i), c, code) && SortCodeNummer(code) == nr) return c;
    }
    return r;
}

void TqkBrow::SetSortlistItems(Integer nr, const String& caption) {
    if (!SortListIstGruppiert) {
        if (nr < 0 || nr >= SortListItemsCount()) return;
        tsSortList->Put(nr, caption);
        // Without headings buffer and menu run in step, so one position serves both.
        if (SortlistMenu && nr < SortlistMenu->Items().Count()) SortlistMenu->Items().Items(nr)->SetCaption(caption);
        return;
    }
    if (SortlistMenu) {
        TMenuItem& root = SortlistMenu->Items();
        for (Integer i = 0; i < root.Count(); ++i)
            if (root.Items(i)->Tag() == nr && root.Items(i)->Enabled()) {
                root.Items(i)->SetCaption(caption);
                break;
            }
    }
    for (Integer i = 0; i < SortListItemsCount(); ++i) {
        String c, code;
        if (ZerlegeSortEintrag(tsSortList->Strings(i), c, code) && SortCodeNummer(code) == nr) {
            // The old code is written back with the new caption; without it the entry could no
            // longer be found by its number.
            tsSortList->Put(i, caption + u"(" + code + u")");
            break;
        }
    }
}

Integer TqkBrow::ChangeSortlistItems(const String& sorig, const String& sneu) {
    // 0 is returned for a caption that is not found as well as for order 0, so the result alone
    // does not tell the two apart.
    Integer r = 0;
    if (!SortListIstGruppiert) {
        for (Integer i = 0; i < SortListItemsCount(); ++i)
            if (tsSortList->Strings(i) == sorig) {
                tsSortList->Put(i, sneu);
                r = i;
                break;
            }
        if (SortlistMenu) {
            TMenuItem& root = SortlistMenu->Items();
            for (Integer i = 0; i < root.Count(); ++i)
                if (root.Items(i)->Caption() == sorig) {
                    root.Items(i)->SetCaption(sneu);
                    r = i;
                    break;
                }
        }
        return r;
    }
    if (SortlistMenu) {
        TMenuItem& root = SortlistMenu->Items();
        for (Integer i = 0; i < root.Count(); ++i)
            if (root.Items(i)->Caption() == sorig) {
                root.Items(i)->SetCaption(sneu);
                // This number stands only if the buffer has no matching entry; a match in the loop
                // below replaces it with the number from the code.
                r = root.Items(i)->Tag();
                break;
            }
    }
    // The caption by the entry rule, so that a caption with parentheses of its own is found too.
    for (Integer i = 0; i < SortListItemsCount(); ++i) {
        String c, code;
        if (ZerlegeSortEintrag(tsSortList->Strings(i), c, code) && c == sorig) {
            tsSortList->Put(i, sneu + u"(" + code + u")");
            r = SortCodeNummer(code);
            break;
        }
    }
    return r;
}

void TqkBrow::BaueSortlistMenu(bool probe) {
    if (SortLabel) SortLabel->SetCaption(Uebersetze(u"S&ortierung:"));
    // The buffer is read only when the menu is first created. On later calls the items stay and
    // only the label and the button are served.
    if (!SortlistMenu) {
        SortlistMenu = new TPopupMenu(this);
        SortlistMenu->SetAutoHotkeys(maAutomatic);
        SortlistMenu->SetOwnerDraw(true);
        for (Integer i = 0; i < SortListItemsCount(); ++i) {
            const String e = tsSortList->Strings(i);
            String c = e, code;
            // An entry without a code leaves code empty and becomes an item without group or
            // number.
            if (SortListIstGruppiert) ZerlegeSortEintrag(e, c, code);
            SortlistItemsadd2(c, code);
        }
    }
    // The button may still be missing, so the footer is asked to create it, and the menu is
    // attached only if it then exists.
    if (!btnFooterSortListNeu) InitFooterElemente(false);
    if (btnFooterSortListNeu) btnFooterSortListNeu->SetqkMenue(SortlistMenu);
    if (!probe) return;
    // In a grouped list i is an order number, not a position, so the loop may not end at the entry
    // count; 0 to 100 takes in each two-digit code.
    for (Integer i = 0; i <= 100; ++i) {
        TKeyStr l{}, h{};
        SortList2KeyOhneAction = true;
        Integer k = 0;
        try {
            k = SortList2Key(i, l, h);
        } catch (...) {
            // The probe flag never outlives the call; the caller hears of the failure.
            SortList2KeyOhneAction = false;
            throw;
        }
        SortList2KeyOhneAction = false;
        if (k == GetCurrentKeyNr()) {
            // The probe flag is down again at this point, so the hook call inside
            // SetSortlistItemIndex counts as a real selection.
            SetSortlistItemIndex(i);
            break;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Selecting an order and the sort button

Integer TqkBrow::SortOrderVonKey(Word key, Integer anzahl) {
    // The former value is kept instead of simply clearing the flag, so that a call from within
    // another probe leaves that probe intact.
    const bool alt = SortList2KeyOhneAction;
    SortList2KeyOhneAction = true;
    Integer r = -1;
    try {
        for (Integer i = 0; i < anzahl; ++i) {
            TKeyStr l{}, h{};
            // The first order with this key wins if several share it; -1 is left when none has it.
            if (static_cast<Word>(SortList2Key(i, l, h)) == key) {
                r = i;
                break;
            }
        }
    } catch (...) {
        // The probe flag is restored on every path; the caller hears of the failure.
        SortList2KeyOhneAction = alt;
        throw;
    }
    SortList2KeyOhneAction = alt;
    return r;
}

// Returns 1 if the button's width changed and the panels need a new layout, 2 if the menu is
// missing or empty, otherwise 0. pos receives the menu position of the chosen item, headings
// counted, or -1.
Byte TqkBrow::UpdateSortlistButton(Integer& pos) {
    pos = -1;
    TqkBitBtn* b = btnFooterSortListNeu;
    if (!b) return 0;
    if (!SortlistMenu) return 2;
    TMenuItem& root = SortlistMenu->Items();
    Byte status = root.Count() > 0 ? 0 : 2;
    const Integer extra = Wert2ScreenX(16, false, eFontFaktorWidth);
    for (Integer i = 0; i < root.Count(); ++i) {
        TMenuItem* m = root.Items(i);
        // A heading's tag may equal order 0, hence the extra test for the marker.
        const bool gewaehlt = SortListIstGruppiert ? m->Tag() == tssortlistindex && !IstKopf(m) : i == tssortlistindex;
        if (!gewaehlt) {
            m->SetChecked(false);
            continue;
        }
        m->SetChecked(true);
        b->SetCaption(m->Caption() + Pfeil());
        pos = i;
        if (b->Caption().empty()) b->SetqkautoWidth(extra);
    }
    String c = b->Caption();
    if (DatumZeichen) {
        if (c == Uebersetze(u"Datum"))
            c += u" \x25B3";
        else if (c == Uebersetze(u"Datum Esc"))
            c = Uebersetze(u"Datum") + u" \x25BD";
    }
    const String vor = Uebersetze(u"Sortieren nach:");
    // If no item is chosen, the caption still holds the prefix from an earlier call; the search
    // for it prevents a second one.
    if (!c.empty() && c.find(vor) == String::npos) {
        c = vor + u"|" + c;
        b->resetqktextwidth();
    }
    if (c != b->Caption()) b->SetCaption(c);
    if (!c.empty()) {
        // The width is read before the automatic sizing, as the comparison afterwards decides
        // whether the caller has to lay out the panels.
        const Integer w = b->Width();
        b->SetqkautoWidth(extra);
        if (b->Width() != w) status = 1;
    }
    return status;
}

void TqkBrow::SetSortlistItemIndex(Integer v) {
    tssortlistindex = v;
    Integer p = -1;
    const Byte status = UpdateSortlistButton(p);
    if (p >= 0) {
        TKeyStr l{}, h{};
        // Key and bounds are dropped here; the call is made so that the owner's hook learns of the
        // selected order.
        SortList2Key(SortListIstGruppiert ? SortlistMenu->Items().Items(p)->Tag() : p, l, h);
    }
    if (status == 1) AnpassungPanels();
    // -1 selects the order of the current key, also while the menu is not built yet.
    const bool orders = SortlistMenu ? SortlistMenu->Items().Count() > 0 : SortListItemsCount() > 0;
    if (orders && tssortlistindex == -1) {
        const Integer i = SortOrderVonKey(GetCurrentKeyNr(), SortListItemsCount());
        if (i >= 0) {
            tssortlistindex = i;
            UpdateSortlistButton(p);
        }
    }
}

Integer TqkBrow::GetSortlistItemIndex() {
    if (!SortlistMenu || SortlistMenu->Items().Count() == 0) return tssortlistindex;
    TMenuItem& root = SortlistMenu->Items();
    for (Integer i = 0; i < root.Count(); ++i)
        if (root.Items(i)->Checked()) return SortListIstGruppiert ? root.Items(i)->Tag() : i;
    // A filled menu with no checked item reports order 0, not the stored index.
    return 0;
}

void TqkBrow::SetSortlistVisible(bool v) {
    sortlabel_visible = v;
    bool geaendert = false;
    if (btnFooterSortListNeu) {
        geaendert = btnFooterSortListNeuUG->Visible() != v;
        btnFooterSortListNeuUG->SetVisible(v);
        if (!v && !(brLayoutSet & brLayoutBit(ebrLayoutListe1)) && ImageFooterSortierung_alt) ImageFooterSortierung_alt->SetVisible(false);
    } else {
        // Until the button exists the wish is kept in this field, and GetSortlistVisible reads it
        // from there.
        geaendert = tssortlistvisible != v;
        tssortlistvisible = v;
    }
    if (geaendert) AnpassungPanels();
}

bool TqkBrow::GetSortlistVisible() const { return btnFooterSortListNeu ? btnFooterSortListNeuUG->Visible() : tssortlistvisible; }

void TqkBrow::SetSortlistEnabled(bool v) {
    if (btnFooterSortListNeu) btnFooterSortListNeu->SetEnabled(v);
}

bool TqkBrow::GetSortlistEnabled() const { return btnFooterSortListNeu && btnFooterSortListNeu->Enabled(); }

String TqkBrow::getSortListCaption() {
    String r;
    if (btnFooterSortListNeu && btnFooterSortListNeu->Caption() != Uebersetze(u"Sortierung")) {
        r = btnFooterSortListNeu->Caption();
        const size_t p = r.find(u'\x25BC');
        if (p != String::npos) r = oStrings->trim(r.substr(0, p));
        // Undoes what UpdateSortlistButton added: "Sortieren nach:|Name" followed by the arrow
        // comes back as "Name".
        if (r.find(Uebersetze(u"Sortieren nach:")) != String::npos) r = oStrings->strAb(r, u"|", false);
    }
    const String datum = Uebersetze(u"Datum");
    if (r.find(datum) != String::npos && r.find(u'\x25B3') != String::npos)
        r = datum;
    else if (r.find(datum) != String::npos && r.find(u'\x25BD') != String::npos)
        r = Uebersetze(u"Datum Esc");
    // With no usable caption the buffered entry serves, and a grouped one then still includes its
    // code.
    if (r.empty() && tssortlistindex >= 0 && tssortlistindex < SortListItemsCount()) r = tsSortList->Strings(tssortlistindex);
    return r;
}

// ---------------------------------------------------------------------------------------------
// The hooks of the list controller

void TqkBrow::InitSortList() {
    if (OnInitSortList) OnInitSortList();
    const Integer n = SortListItemsCount();
    // Has to be worked out before the two setters run, since afterwards the old state is gone.
    const bool geaendert = GetSortlistVisible() != (n > 1) || GetSortlistEnabled() != (n >= 2);
    SetSortlistVisible(n > 1);
    if (n >= 2) {
        SetSortlistEnabled(true);
    } else {
        SetSortlistEnabled(false);
        // A single order needs no button, yet it is selected so that its key and the stored index
        // agree.
        if (n == 1) SetSortlistItemIndex(0);
    }
    if (geaendert) {
        Integer p = -1;
        UpdateSortlistButton(p);
        AnpassungPanels();
    }
}

Integer TqkBrow::SortList2Key(Integer i, TKeyStr& LKey, TKeyStr& HKey) {
    // Emptied first so that a hook that sets no bounds does not pass on old ones; without a hook
    // the key is 0.
    LKey = TKeyStr{};
    HKey = TKeyStr{};
    return OnSortList2Key ? OnSortList2Key(i, LKey, HKey) : 0;
}

TKeyStr TqkBrow::SuchFeld2KeyStr() {
    if (OnSuchFeld2KeyStr) return OnSuchFeld2KeyStr();
    const String s = eFooterSuchFeld ? eFooterSuchFeld->Text() : String();
    return oStrings->Str2KeyStr(oStrings->AnsiUpperCase(s.substr(0, 200)));
}

void TqkBrow::Wechsle_Sortierung(bool aktualisierebrowser) {
    // Raised only while the owner rebuilds header and footer, so that its handler can tell that
    // the rows are not to be refreshed.
    keineAktualisierung_bei_wechslesortierung = !aktualisierebrowser;
    BrowDBListeCtrl->LeereFelder();
    if (OnSetHeaderFooter) OnSetHeaderFooter();
    keineAktualisierung_bei_wechslesortierung = false;
    BrowDBListeCtrl->Redraw(0);
    // The rows in the new order from the first, also for owners that set no header.
    if (aktualisierebrowser && PBrowser && !Datenzugriff_gesperrt) SetAndUpdateBrowser(0, eBrowRefErste, true, u"");
}

// ---------------------------------------------------------------------------------------------
// Changing the order

void TqkBrow::SortListNeuOnClick(TObject*) {
    if (btnFooterSortListNeu) btnFooterSortListNeu->Click();
}

void TqkBrow::SortListChange(TObject* Sender) {
    SortListChangePrim(Sender, true, true, true, 0);
    try {
        // The click on the button or menu may have taken the focus; it goes back to the list so
        // that the keyboard works there again.
        auto* c = dynamic_cast<TWinControl*>(GetDBControl());
        if (c && c->CanFocus())
            if (TCustomForm* f = GetParentForm(c)) f->SetActiveControl(c);
    } catch (const std::exception& e) {
        // The new order stands; only the focus stays where it was.
        ProtokolliereAusnahme(u"TqkBrow.SortListChange", Utf8ToString(e.what()));
    }
}

namespace {
// The table's name as its driver knows it (SQLite tables only).
String TabellenName(TdbBase* t) {
    TdbTreiber* d = t ? t->getDB() : nullptr;
    return d && d->SqLiteTreiber ? d->SqLiteTreiber->TabelleName : String();
}
}  // namespace

void TqkBrow::SortListChangePrim(TObject* sender, bool updatebrowser, bool resetkeys, bool aktualisierebrowser, Byte) {
    if (!PBrowser) return;
    const bool jahrVorher = cSuchfeldJahrVisible;
    if (auto* m = dynamic_cast<TMenuItem*>(sender)) {
        if (SortlistMenu && m->Parent() == &SortlistMenu->Items()) {
            // Grouped items carry their number in the tag; ungrouped ones are known by their place
            // in the menu.
            tssortlistindex = SortListIstGruppiert ? m->Tag() : m->MenuIndex();
            Integer p = -1;
            UpdateSortlistButton(p);
        }
        sortlistitemindexmanuell = GetSortlistItemIndex();
    }
    auto ende = [&] {
        if (eFooterSuchFeld) {
            // SuchfeldChange returns at once while this is set, so emptying the field does not
            // start a search.
            Suchfelddontchange = true;
            eFooterSuchFeld->SetText(u"");
            Suchfelddontchange = false;
        }
        SetEditorModus(false);
    };
    // The record the user was on, shown in the new order.
    auto behalte = [&] {
        TdbTreiber* d = PBrowser->UsedDriver;
        // An empty list has no record to keep.
        if (!d || d->trUsedRecs() <= 0) return;
        GetCurrentRec();
        // GetCurrentKeyNr is asked after SetKeyNr has run, so the text is built for the new key
        // and leads to the same record in the new order.
        const String key =
            oStrings->KeyStr2Str(oStrings->Str2KeyStr(d->trBuildkeywithnumber(static_cast<Byte>(GetCurrentKeyNr()))));
        SetAndUpdateBrowserEx(key, GetCurrentDatRef(), eBrowRefExakt, true);
    };
    TKeyStr l{}, h{};
    if (!updatebrowser) {
        const Integer key = SortList2Key(GetSortlistItemIndex(), l, h);
        SetKeyNr(static_cast<Word>(key), true);
        ende();
        return;
    }
    const bool alt = SortList2KeyOhneAction;
    Integer key = 0;
    try {
        key = SortList2Key(GetSortlistItemIndex(), l, h);
    } catch (...) {
        // The probe flag keeps the caller's value; the caller hears of the failure.
        SortList2KeyOhneAction = alt;
        throw;
    }
    SortList2KeyOhneAction = alt;
    // The bounds from the hook are given up and the range in force is kept.
    if (!resetkeys) {
        l = PBrowser->LowKey_;
        h = PBrowser->HighKey_;
    }
    const enumBrowTyp typ = getBrowTyp();
    if (typ == eBrowTypDBGrid || typ == eBrowTypDBliste) {
        // Key 9 on the table KVCI counts as a change even if it is already set, so the list is
        // rebuilt there too.
        const bool neu = PBrowser->KeyNr != key || (key == 9 && TabellenName(dbFeld) == u"KVCI");
        // Key 0 stands for no order: the list, the search text and the editor mode stay untouched.
        if (key == 0) return;
        // Compared before SetLowHighKey overwrites the old bounds; with the same key a changed
        // range is enough to read the rows again.
        const bool bereich = kv::detail::KeyText(PBrowser->LowKey_) != kv::detail::KeyText(l) ||
                             kv::detail::KeyText(PBrowser->HighKey_) != kv::detail::KeyText(h);
        SetKeyNr(static_cast<Word>(key), true);
        SetLowHighKey(l, h);
        if (neu) {
            const String wo = u"TqkBrow.SortListChangePrim (" + Name() + u")";
            bool gesperrt = false;
            // Only the call that took the lock gives it back; if an outer call holds it already,
            // gesperrt stays false and frei does nothing.
            if (!BrowWindowLocked) {
                gesperrt = ScreenSS().Lockwindow(this, wo);
                BrowWindowLocked = gesperrt;
            }
            auto frei = [&] {
                if (gesperrt) {
                    ScreenSS().Unlockwindow(this, wo);
                    BrowWindowLocked = false;
                }
            };
            try {
                Wechsle_Sortierung(aktualisierebrowser);
            } catch (...) {
                // The drawing lock is released whatever happens; the caller hears of the failure.
                frei();
                throw;
            }
            frei();
        } else if (bereich && aktualisierebrowser) {
            behalte();
        }
        // The owner's handlers may have shown or hidden the year choice on the way, which changes
        // the space in the footer.
        if (cSuchfeldJahrVisible != jahrVorher) AnpassungPanels();
    } else {
        // The other list types go on only for a real change of key, or for key 9 of KVCI with the
        // Isam driver.
        if (!((key != 0 && key != GetCurrentKeyNr()) || (key == 9 && BrowTreiberTyp == eTreiberIsam && TabellenName(dbFeld) == u"KVCI")))
            return;
        SetKeyNr(static_cast<Word>(key), true);
        SetLowHighKey(l, h);
        behalte();
        TdbTreiber* d = PBrowser->UsedDriver;
        if (typ != eBrowTypListView && d && d->trUsedRecs() > 0) GetCurrentRec();
        Wechsle_Sortierung(true);
        BrowStringGridCtrl->LeftHome();
    }
    ende();
}
