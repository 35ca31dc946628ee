/*
 * Runs the dialog for a new, copied or changed award filter and stores the result. Each own filter
 * has two rows, one in the own filter table and one in the working list, tied together by RefOrig
 * and Eig 'E'; SpeichereDatenRec keeps them in step. Zeige loads the working row and starts the
 * controller, whose Execute fills the form from a record and reads it back on OK. A note or rules
 * can be edited only for a stored filter, so SpeichereVorher may save before OK, after which the
 * controller's flags turn the dialog into a change.
 */
#include "awards/manage/dip_filter_eingabe.h"

#include "awards/tables/diplom_fkt.h"

#include "awards/manage/dip_katalog_fkt.h"
#include "awards/manage/filter_editor.h"
#include "awards/tables/dip_filter.h"
#include "awards/tables/dip_katalog.h"
#include "awards/tables/dip_texte_fkt.h"
#include "foundation/dictionary.h"
#include "foundation/lifetime.h"
#include "foundation/message_boxes.h"
#include "foundation/ssobject.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/classes.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/stdctrls.h"
#include "storage/record_text.h"
#include "ui/layout/layout_basis.h"
#include "ui/menus/tools_fkt.h"
#include "ui/widgets/control_bau.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_edit.h"
#include "ui/widgets/qk_panel.h"
#include "ui/widgets/winskal.h"

#include <memory>

namespace {

// The first character upper-cased when it is a letter a to z.
String ErsterGross(String s) {
    if (!s.empty() && s[0] >= u'a' && s[0] <= u'z') s[0] = static_cast<Char>(s[0] - u'a' + u'A');
    return s;
}

// The award of that number in the own catalogue (built first when this run has not built it).
std::unique_ptr<TdbDipDiplom> Diplom(Integer nr) {
    // Callers have to test the result: it is null for a number of 0 or less and for an award not
    // in the catalogue. Otherwise the caller owns the returned record. Eingelesen() must come
    // before the lookup, which needs the catalogue to be there.
    if (nr <= 0) return nullptr;
    DipDiplomFkt().Eingelesen();
    auto d = std::make_unique<TdbDipDiplom>(eDipDiplomEig, eTreiberSQLite);
    if (!d->FindeDipNr(nr)) return nullptr;
    return d;
}

}  // namespace

// ---------------------------------------------------------------- TDiplomFilterEingFkt

void TDiplomFilterEingFkt::ZeigeDiplomausschreibung(TdbDipFilter& dbFilter) {
    auto d = Diplom(dbFilter.DipNr());
    if (!d) return;
    String neu;
    // The old text goes in and the new one comes back in neu, which then replaces the stored text
    // whatever it holds. The award row is written here at once, independent of whether the filter
    // dialog later ends with OK.
    DipTexteFkt().ZeigeMemoDiplom(d->DipText(), neu);
    d->setDipText(neu);
    if (!d->Change(eDBChangeStd)) Messages().qkFehler(Uebersetze(u"Der Eintrag konnte nicht gespeichert werden."));
}

void TDiplomFilterEingFkt::ZeigeDiplomNotiz(TdbDipFilter& dbFilter) {
    auto d = Diplom(dbFilter.DipNr());
    if (!d) return;
    String neu;
    DipTexteFkt().ZeigeMemoDiplom(d->EigText(), neu);
    d->setEigText(neu);
    if (!d->Change(eDBChangeStd)) Messages().qkFehler(Uebersetze(u"Der Eintrag konnte nicht gespeichert werden."));
}

bool TDiplomFilterEingFkt::HoleDiplom(Integer& DipNr, String& DName, String& DAusgeber, String& DPrefix, String& Kurztext) {
    // A number of 0 or an award that is not found returns false before any argument is assigned,
    // so the caller's values are either all replaced or all kept.
    const Integer nr = DipDiplomFkt().HoleDiplomNr();
    if (nr == 0) return false;
    auto d = Diplom(nr);
    if (!d) return false;
    DipNr = d->DipNr();
    DName = d->Name();
    DAusgeber = d->DAusgeber();
    DPrefix = d->DPrefix();
    Kurztext = d->KurzText();
    return true;
}

void TDiplomFilterEingFkt::ZeigeFilterNotiz(TdbDipFilter& dbFilter) {
    // Own notes (kind 2) live in the own note table, the others (kind 1) in the supplied one.
    Integer nr = dbFilter.RefNotiz();
    DiplomFkt().ZeigeNotiz(nullptr, &dbFilter, dbFilter.Eig() == u'E' ? 2 : 1, nr);
    // The number is set in the filter's record only; SpeichereDatenRec writes it to the tables. A
    // number of 0 or less leaves the existing reference in place.
    if (nr > 0) dbFilter.setRefNotiz(nr);
}

// ---------------------------------------------------------------- TDiplomFilterEingCtrl

void TDiplomFilterEingCtrl::Init(TComponent* owner, TdbDipFilter* db, bool neu, bool kopie, Integer vorgabe) {
    aowner = owner;
    dbFilter = db;
    NeuAendern = neu;
    Kopie = kopie;
    DiplomVorgabe = vorgabe;
}

void TDiplomFilterEingCtrl::InitDatenRec(TDiplomFilterEingRec& R) {
    R = TDiplomFilterEingRec{};
    if (!dbFilter) return;
    TdbDipFilter& f = *dbFilter;
    // A copy changes nothing but the name here. RefOrig, Eig and the note reference must still
    // point to the source, because SpeichereDatenRec uses them to find its rules, value file and
    // note. An entirely new filter is cleared and marked as own with 'E'.
    if (NeuAendern) {
        if (Kopie) {
            f.setName(Uebersetze(u"Kopie von") + u" " + f.Name());
        } else {
            f.Clear();
            f.setEig(u'E');
        }
    }
    R.NeuAendern = NeuAendern;
    R.Kopie = Kopie;
    R.lcaption2_caption = NeuAendern ? Uebersetze(u"neuer Filter") : Uebersetze(u"Filter ändern");
    R.eName_text = f.Name();
    R.eKlasse_text = f.Klasse();
    R.eBemerkung_text = f.Bemerkung();
    R.eDipNr_i = f.DipNr();
    R.eDAusgeber_text = f.DAusgeber();
    R.eDName_text = f.DName();
    auto eigenes = Diplom(f.DipNr());
    // An award given by the caller takes precedence over the one in the filter and also suggests
    // the filter's name. If it is 0 or not found, the values of the filter itself remain.
    auto vorgabe = DiplomVorgabe > 0 ? Diplom(DiplomVorgabe) : nullptr;
    if (vorgabe) {
        R.eDipNr_i = DiplomVorgabe;
        R.eDName_text = vorgabe->Name();
        R.eName_text = vorgabe->Name();
        R.eDAusgeber_text = vorgabe->DAusgeber();
        R.eDPrefix_text = vorgabe->DPrefix();
        R.memoKurztext_text = vorgabe->KurzText();
    } else {
        R.eDPrefix_text = f.DPrefix();
        // The short text is taken from the award, since the filter supplies only number, name,
        // issuer and prefix. Without an award it stays empty, and DatenInForm disables the two
        // award buttons.
        if (eigenes) R.memoKurztext_text = eigenes->KurzText();
    }
}

bool TDiplomFilterEingCtrl::SpeichereDatenRec(const TDiplomFilterEingRec& R) {
    if (!dbFilter) return false;
    TdbDipFilter& f = *dbFilter;
    // The working record is filled first and serves as the source from which the own row is copied
    // in both branches below.
    f.setName(ErsterGross(R.eName_text));
    f.setDName(R.eDName_text);
    f.setDAusgeber(R.eDAusgeber_text);
    f.setDPrefix(R.eDPrefix_text);
    f.setKlasse(R.eKlasse_text);
    f.setBemerkung(R.eBemerkung_text);
    f.setDipNr(R.eDipNr_i);
    TdbDipFilter eig(eDipFilterEig, eTreiberSQLite);
    bool ok = true;
    if (R.NeuAendern) {
        // Number and kind of the source have to be saved now, because setEig and setRefOrig below
        // make f point to the new row. The copying of rules and values still needs the old pair.
        const Integer quelleNr = f.RefOrig();
        const Char quelleEig = f.Eig();
        if (R.Kopie && f.RefNotiz() > 0) {
            // The copy's note is its own: a note of a supplied filter lives in the other note
            // table, and a shared row would change the source's note with the copy's.
            const String text = f.getNotiz(quelleEig != u'E');
            // The text was read before the reference is dropped. A source note without text leaves
            // the copy at 0, so it has no note; otherwise setNotiz supplies the number of a new
            // one.
            f.setRefNotiz(0);
            if (!text.empty()) f.setRefNotiz(f.setNotiz(false, text));
        }
        // The own row is stored first because its number is needed for the link. If it gets number
        // 12, f becomes 'E' with RefOrig 12 and is then added to the working list as a row of its
        // own.
        eig.Clear();
        eig.CopyFrom(f);
        eig.setEig(u'E');
        ok = eig.SpeicherFilter(true, false);
        if (ok) {
            f.setEig(u'E');
            f.setRefOrig(eig.getAutore());
            ok = f.SpeicherFilter(true, false);
        }
        // Waits until both rows are stored, since the rules are copied to f and eig and the value
        // file is named after eig's number. The lines read from the source pass through
        // KopiereFilterRegeln before they are written. A source without lines gives no file, and a
        // failed write is reported without undoing the stored filter.
        if (ok && R.Kopie) {
            TStringList zeilen;
            LeseWertZeilen(FilterWertDatei(quelleEig, quelleNr), zeilen);
            KopiereFilterRegeln(quelleNr, quelleEig, zeilen, f, eig);
            if (zeilen.Count() > 0 && !SchreibeWertZeilen(FilterWertDatei(u'E', eig.getAutore()), zeilen))
                Messages().qkFehler(Uebersetze(u"Die Datei konnte nicht geschrieben werden:") + u" " +
                                    FilterWertDatei(u'E', eig.getAutore()));
        }
    } else {
        // RefOrig leads from the working row to the own row. If that row is not found, ok is false
        // and the message at the end appears.
        ok = eig.FindeNr(f.RefOrig());
        if (ok) {
            // The own row's number is remembered and set again after CopyFrom, so that the save
            // meets this row and not one with the number of the working row.
            const Integer nr = eig.getAutore();
            eig.CopyFrom(f);
            eig.setAutore(nr);
            eig.setEig(u'E');
            ok = eig.SpeicherFilter(false, false);
        }
    }
    // Common end of both branches: the working row is linked to the own row and written. For a new
    // filter this is a second write of f, after the rules of a copy have been transferred.
    if (ok) {
        f.setRefOrig(eig.getAutore());
        f.setEig(u'E');
        ok = f.SpeicherFilter(false, false);
    }
    // One message serves for a failure in any of the row writes above; the caller only gets false.
    if (!ok) Messages().qkFehler(Uebersetze(u"Der Eintrag konnte nicht gespeichert werden."));
    return ok;
}

void TDiplomFilterEingCtrl::SpeichereVorher(TDiplomFilterEingRec& R) {
    // A new filter or a copy gets its own rows (a copy its own rules and value file) before its
    // note or its rules are edited; the dialog then changes those rows.
    if (!NeuAendern || !dbFilter) return;
    TDiplomFilterEingRec kopie = R;
    if (!SpeichereDatenRec(kopie)) return;
    // The flags are cleared in the controller and in the record, so a second call returns at once
    // and OK changes the rows instead of adding them again. If the save failed, they stay set, and
    // the callers recognise that by NeuAendern.
    NeuAendern = false;
    Kopie = false;
    R.NeuAendern = false;
    R.Kopie = false;
    // What the dialog shows from now on is the stored filter.
    R.eName_text = dbFilter->Name();
}

void TDiplomFilterEingCtrl::ZeigeFilterNotiz(TDiplomFilterEingRec& R) {
    SpeichereVorher(R);
    // NeuAendern still being true means that the save before has failed and was already reported.
    // Without a stored row there is nothing a note could belong to, so the action ends.
    if (NeuAendern || !dbFilter) return;
    TDiplomFilterEingFkt().ZeigeFilterNotiz(*dbFilter);
}

void TDiplomFilterEingCtrl::ZeigeFilterEditor(TDiplomFilterEingRec& R) {
    SpeichereVorher(R);
    if (NeuAendern || !dbFilter) return;
    // The editor gets the stored working record, and the open dialog as its owner.
    ZeigeRegelEditor(*dbFilter, Form);
}

void TDiplomFilterEingCtrl::ZeigeDiplomausschreibung() {
    if (dbFilter) TDiplomFilterEingFkt().ZeigeDiplomausschreibung(*dbFilter);
}

void TDiplomFilterEingCtrl::ZeigeDiplomNotiz() {
    if (dbFilter) TDiplomFilterEingFkt().ZeigeDiplomNotiz(*dbFilter);
}

bool TDiplomFilterEingCtrl::HoleDiplom(TDiplomFilterEingRec& R) {
    // Award number, name, issuer, prefix and short text are replaced in the record; the filter's
    // own name stays as typed. When nothing is picked, the record is unchanged and can be written
    // back to the form as it is.
    return TDiplomFilterEingFkt().HoleDiplom(R.eDipNr_i, R.eDName_text, R.eDAusgeber_text, R.eDPrefix_text, R.memoKurztext_text);
}

bool TDiplomFilterEingCtrl::Execute() {
    NurUIThread("TDiplomFilterEingCtrl.Execute");
    bool ok = false;
    try {
        auto f = std::make_unique<TDiplomFilterEingForm>(aowner, this);
        Form = f.get();
        // This record serves the first fill and the final read. The button handlers build records
        // of their own from the controls, so changes between the two reach this one only through
        // the form.
        TDiplomFilterEingRec R;
        InitDatenRec(R);
        f->DatenInForm(R);
        if (f->ShowTransparentModal(dynamic_cast<TWinControl*>(aowner)) == mrOk) {
            f->DatenAusForm(R);
            // The note or the editor may have stored the filter meanwhile.
            R.NeuAendern = NeuAendern;
            R.Kopie = Kopie;
            ok = SpeichereDatenRec(R);
        }
    } catch (const std::exception&) {
        ProtokolliereAusnahme(u"TDiplomFilterEingCtrl.Execute");
        ok = false;
    }
    Form = nullptr;
    return ok;
}

// ---------------------------------------------------------------- TDiplomFilterEingForm

TDiplomFilterEingForm::TDiplomFilterEingForm(TComponent* owner, TDiplomFilterEingCtrl* ctrl) : TqkForm(owner, false), Ctrl(ctrl) {
    SetName(u"DiplomFilterEingForm");
    SetCaption(Uebersetze(u"Eingabe Filter"));
    SetHelpContext(kHilfeFilterEingabe);
    SetBorderStyle(bsDialog);
    SetBorderIcons(biSystemMenu);
    SetPosition(poScreenCenter);
    Font().SetName(u"Arial");
    SetClientSize(760, 640);

    panelKopf = Neu<TqkPaintPanel>(this, this, u"panelKopf");
    panelKopf->SetAlign(alTop);
    panelKopf->SetHeight(60);
    panelKopf->SetCaption(String());
    lCaption1 = Neu<TLabel>(this, panelKopf, u"lCaption1");
    lCaption1->SetAutoSize(false);
    lCaption1->SetBounds(16, 6, 700, 26);
    lCaption1->Font().SetHeight(-19);
    lCaption1->SetCaption(Uebersetze(u"Filter"));
    lCaption2 = Neu<TLabel>(this, panelKopf, u"lCaption2");
    lCaption2->SetAutoSize(false);
    lCaption2->SetBounds(16, 34, 700, 20);

    Integer nLabel = 0;
    auto text = [this, &nLabel](TWinControl* p, const String& t, Integer x, Integer y, Integer w, Integer h = 18) {
        auto* l = Neu<TLabel>(this, p, u"lText" + IntToStr(++nLabel));
        l->SetAutoSize(false);
        // Wraps only when the label is given more than the single-line height of 18, as for the
        // explanation with height 36 in the award box.
        l->SetWordWrap(h > 18);
        l->SetBounds(x, y, w, h);
        l->SetCaption(t);
        return l;
    };
    auto feld = [&](TWinControl* p, const char16_t* name, const String& t, Integer x, Integer y, Integer lw, Integer w, Integer laenge) {
        auto* e = Neu<TqkEdit>(this, p, name);
        e->SetBounds(x + lw, y, w, 24);
        e->SetMaxLength(laenge);
        // The label sits 3 below the top of the field and ends 6 before it. For eName, x = 24 and
        // lw = 120 put the field at 144 with a label 114 wide.
        if (!t.empty()) text(p, t, x, y + 3, lw - 6)->SetFocusControl(e);
        return e;
    };
    auto knopf = [this](TWinControl* p, const char16_t* name, const String& t, TqkBitBtnKind k) {
        auto* b = Neu<TqkBitBtn>(this, p, name);
        b->SetqkKind(k);
        if (!t.empty()) b->SetCaption(t);
        return b;
    };

    eName = feld(this, u"eName", Uebersetze(u"Name"), 24, 74, 120, 590, 255);
    eKlasse = feld(this, u"eKlasse", Uebersetze(u"Klasse"), 24, 104, 120, 200, 40);
    eBemerkung = feld(this, u"eBemerkung", Uebersetze(u"Bemerkung"), 24, 134, 120, 590, 255);

    gbDiplom = Neu<TGroupBox>(this, this, u"gbDiplom");
    gbDiplom->SetBounds(12, 170, 736, 262);
    gbDiplom->SetCaption(Uebersetze(u"Diplomausschreibung (optional)"));
    text(gbDiplom,
         Uebersetze(u"Dem Filter kann ein Diplom aus der Diplom-Datenbank zugeordnet werden. Dadurch ist immer der Zugriff auf "
                    u"den Ausschreibungstext gewährleistet."),
         12, 22, 710, 36);
    eDipNr = feld(gbDiplom, u"eDipNr", Uebersetze(u"Diplom-Nr."), 12, 64, 120, 100, 8);
    // The field takes whole numbers. The mask has eight places to match the maximum length of 8,
    // and the largest eight-digit number, 99999999, still fits into a 32-bit integer.
    eDipNr->SetDataType(dtLongint);
    eDipNr->SetPictureMask(qkstring255(std::string_view("########")));
    btnHoleDiplom = knopf(gbDiplom, u"btnHoleDiplom", Uebersetze(u"Diplom auswählen"), bkCustom);
    btnHoleDiplom->SetBounds(250, 62, 180, 28);
    eDName = feld(gbDiplom, u"eDName", Uebersetze(u"Diplom"), 12, 96, 120, 590, 100);
    eDAusgeber = feld(gbDiplom, u"eDAusgeber", Uebersetze(u"Herausgeber"), 12, 126, 120, 250, 20);
    eDPrefix = feld(gbDiplom, u"eDPrefix", Uebersetze(u"Ausgabeland"), 400, 126, 110, 80, 4);
    text(gbDiplom, Uebersetze(u"Kurztext"), 12, 159, 114);
    memoKurztext = Neu<TMemo>(this, gbDiplom, u"memoKurztext");
    memoKurztext->SetBounds(132, 156, 590, 60);
    memoKurztext->SetReadOnly(true);
    memoKurztext->SetWordWrap(true);
    btnFilterausschreibung = knopf(gbDiplom, u"btnFilterausschreibung", Uebersetze(u"Ausschreibungstext"), bkCustom);
    btnFilterausschreibung->SetBounds(132, 224, 180, 28);
    btnFilterNotiz = knopf(gbDiplom, u"btnFilterNotiz", Uebersetze(u"Notiz zum Diplom"), bkCustom);
    btnFilterNotiz->SetBounds(320, 224, 180, 28);

    gbRegeln = Neu<TGroupBox>(this, this, u"gbRegeln");
    gbRegeln->SetBounds(12, 440, 736, 146);
    gbRegeln->SetCaption(Uebersetze(u"Regeln"));
    text(gbRegeln, Uebersetze(u"Die Regeln legen das Verhalten des Filters fest."), 12, 22, 470);
    text(gbRegeln, Uebersetze(u"Hier wird bestimmt:"), 12, 42, 470);
    // The loop below has a fixed count of 6, which must follow the number of entries. The last
    // line starts at 60 + 5 * 14 = 130 and ends at 146, exactly the height of the box, so another
    // entry needs a higher box.
    const char16_t* zeilen[] = {u"- ab wann QSOs für das Diplom zählen",           u"- in welchem Zeitraum die QSO geführt sein sollen",
                                u"- wie oft Stationen im Log vorkommen dürfen",    u"- welche Ausnahmen zu beachten sind",
                                u"- wie die Punkteverteilung auf die QSOs erfolgt", u"- welche Gesamtpunktzahl vorliegen soll"};
    for (int i = 0; i < 6; ++i) text(gbRegeln, Uebersetze(zeilen[i]), 24, 60 + i * 14, 460, 16)->Font().SetHeight(-11);
    ZelkBtn2 = knopf(gbRegeln, u"ZelkBtn2", Uebersetze(u"Regeln editieren"), bkCustom);
    ZelkBtn2->SetBounds(520, 30, 200, 30);
    ZelkBtn1 = knopf(gbRegeln, u"ZelkBtn1", Uebersetze(u"Notiz zum Filter"), bkCustom);
    ZelkBtn1->SetBounds(520, 70, 200, 30);

    panelbuttonskv4 = Neu<TqkPaintPanel>(this, this, u"panelbuttonskv4");
    panelbuttonskv4->SetAlign(alBottom);
    panelbuttonskv4->SetHeight(50);
    panelbuttonskv4->SetCaption(String());
    // The footer buttons get their place from the alignment, so only the width is set. Cancel
    // closes the dialog through its modal result, while OK and help have mrNone and leave the
    // decision to their handlers.
    auto fussknopf = [&](const char16_t* name, const String& t, TqkBitBtnKind k, TModalResult mr, TAlign a) {
        auto* b = knopf(panelbuttonskv4, name, t, k);
        b->SetAlign(a);
        b->SetWidth(120);
        b->SetModalResult(mr);
        return b;
    };
    btnabbruchkv4 = fussknopf(u"btnabbruchkv4", Uebersetze(u"&Abbrechen"), bkCancel, mrCancel, alRight);
    btnEndeKv4 = fussknopf(u"btnEndeKv4", Uebersetze(u"&OK"), bkOK, mrNone, alRight);
    btnhilfekv4 = fussknopf(u"btnhilfekv4", String(), bkHelp, mrNone, alLeft);
    btnhilfekv4->OnClick = [](TObject*) { Application->HelpContext(kHilfeFilterEingabe); };

    btnHoleDiplom->OnClick = [this](TObject*) {
        Knopf([](TDiplomFilterEingForm* f) {
            // The record starts empty and is filled from the controls, so everything typed so far
            // survives the write-back. The result of HoleDiplom need not be tested, because a
            // failed choice leaves the record unchanged.
            TDiplomFilterEingRec R;
            f->DatenAusForm(R);
            f->Ctrl->HoleDiplom(R);
            f->DatenInForm(R);
        });
    };
    btnFilterausschreibung->OnClick = [this](TObject*) { Knopf([](TDiplomFilterEingForm* f) { f->Ctrl->ZeigeDiplomausschreibung(); }); };
    btnFilterNotiz->OnClick = [this](TObject*) { Knopf([](TDiplomFilterEingForm* f) { f->Ctrl->ZeigeDiplomNotiz(); }); };
    ZelkBtn1->OnClick = [this](TObject*) { Knopf([](TDiplomFilterEingForm* f) { f->MitSatz(false); }); };
    ZelkBtn2->OnClick = [this](TObject*) { Knopf([](TDiplomFilterEingForm* f) { f->MitSatz(true); }); };
    btnEndeKv4->OnClick = [this](TObject*) {
        // Cuts the name to 255 characters just as DatenAusForm does, so the test covers the text
        // that will be stored. A name of blanks only is refused, and the focus returns to the
        // field after the message.
        if (!Trim(eName->Text().substr(0, 255)).empty()) {
            SetModalResult(mrOk);
            return;
        }
        LayoutObjekt().AusForm(panelbuttonskv4, nullptr);
        Messages().qkAchtung(Messages().caEingabe, Uebersetze(u"kein Name angegeben"));
        LayoutObjekt().InForm(panelbuttonskv4, nullptr);
        if (eName->CanFocus()) eName->SetFocus();
    };

    SetKeyPreview(true);
    OnKeyDown = [this](TObject*, Word& key, TShiftState) {
        // Other keys pass unchanged. Escape is used up by setting key to 0 and closes the dialog
        // like Cancel.
        if (key != VK_ESCAPE) return;
        key = 0;
        SetModalResult(mrCancel);
    };

    InitForm();
    SetScaled(Winskal().Skal10(this, false));
    LayoutObjekt().FormLayout(this, true, true);
}

void TDiplomFilterEingForm::Knopf(std::function<void(TDiplomFilterEingForm*)> tun) {
    LayoutObjekt().AusForm(panelbuttonskv4, nullptr);
    try {
        // The test of Ctrl here lets the handlers use f->Ctrl without testing it themselves. A
        // std::exception from a handler is logged and swallowed, so the buttons are released below
        // and the dialog stays open.
        if (Ctrl) tun(this);
    } catch (const std::exception&) {
        ProtokolliereAusnahme(u"TDiplomFilterEingForm.Knopf");
    }
    LayoutObjekt().InForm(panelbuttonskv4, nullptr);
}

void TDiplomFilterEingForm::MitSatz(bool editor) {
    TDiplomFilterEingRec R;
    DatenAusForm(R);
    // The controls do not hold the two flags, so they come from the controller. Without them
    // SpeichereVorher would still store, but SpeichereDatenRec would take the branch for an
    // existing filter.
    R.NeuAendern = Ctrl->NeuAendern;
    R.Kopie = Ctrl->Kopie;
    if (editor)
        Ctrl->ZeigeFilterEditor(R);
    else
        Ctrl->ZeigeFilterNotiz(R);
    // Shows the record as it is after the action, including the name in its stored form.
    DatenInForm(R);
}

void TDiplomFilterEingForm::DatenInForm(const TDiplomFilterEingRec& R) {
    lCaption2->SetCaption(R.lcaption2_caption);
    eName->SetText(R.eName_text);
    eKlasse->SetText(R.eKlasse_text);
    eBemerkung->SetText(R.eBemerkung_text);
    eDAusgeber->SetText(R.eDAusgeber_text);
    eDName->SetText(R.eDName_text);
    memoKurztext->SetText(R.memoKurztext_text);
    eDPrefix->SetText(R.eDPrefix_text);
    eDipNr->SetValue(R.eDipNr_i);
    // The short text is kept beside the memo so that DatenAusForm returns exactly this text,
    // independent of how the control holds it. The two award buttons depend on it as well.
    kurztext_ = R.memoKurztext_text;
    const bool mitText = !R.memoKurztext_text.empty();
    btnFilterausschreibung->SetEnabled(mitText);
    btnFilterNotiz->SetEnabled(mitText);
}

void TDiplomFilterEingForm::DatenAusForm(TDiplomFilterEingRec& R) {
    // Reads the caption as well, because DatenInForm sets it again and a fresh record would
    // otherwise blank it. NeuAendern and Kopie are not filled here; a caller that stores the
    // record has to set them.
    R.lcaption2_caption = lCaption2->Caption();
    R.eName_text = eName->Text().substr(0, 255);
    R.eKlasse_text = eKlasse->Text();
    R.eBemerkung_text = eBemerkung->Text();
    R.eDAusgeber_text = eDAusgeber->Text();
    R.eDName_text = eDName->Text();
    R.memoKurztext_text = kurztext_;
    R.eDPrefix_text = eDPrefix->Text();
    eDipNr->GetValueX(R.eDipNr_i);
}

// ---------------------------------------------------------------- TDipFilterEingabeDienst

bool TDipFilterEingabeDienst::Zeige(TComponent* aowner, Integer ref, bool neu, bool kopie, Integer dipNr) {
    NurUIThread("TDipFilterEingabeDienst.Zeige");
    TdbDipFilter f(eDipFilter, eTreiberSQLite);
    f.Clear();
    // A reference that is gone starts an empty filter when a new one is asked for.
    if (ref > 0 && !f.FindeNr(ref)) {
        // A copy needs its source and a change needs its row, so both end here with false. Only a
        // new filter that is no copy goes on, with an emptied record.
        if (!neu || kopie) return false;
        f.Clear();
    }
    // The controller keeps just a pointer to f, which is valid because Execute is modal and
    // returns before f goes out of scope.
    TDiplomFilterEingCtrl c;
    c.Init(aowner, &f, neu, kopie, dipNr);
    return c.Execute();
}
