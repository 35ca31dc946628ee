/*
 * Builds the settings page for ten call look-up sources and keeps three views of each source in
 * step: the heading with its check boxes, the check list below it and the settings record.
 * EinstellungenRechts loads the record through EinstellungenExterneDBCtrl and binds the controls
 * to addresses inside RechtsRec. RechtsAnpassen later recognises the changed control by that
 * address and brings the other views in line. SpeichereRechts hands the record back to the
 * settings control. The element ids in IDRec come from the build, so methods that change the
 * display rely on EinstellungenRechts having run.
 */
#include "ui/rightpanel/webcall_rechts.h"
#include "ui/rightpanel/einstellungen_rechts_rolle.h"

#include "core/program/edge_frage.h"
#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "platform/rtl/sysutils.h"
#include "ui/rightpanel/rechts_ctrl_basis.h"
#include "ui/rightpanel/rechts_geraete_intern.h"

using namespace kv::detail::rechts;

namespace {
// The index is not checked here: s has to be 0 to 9, and a negative value would turn into a huge
// size_t.
TEinstellungenExterneDBCtrlRecEinWeb& Slot(TWebCallRechtsRec& r, Integer s) { return r.Rec.EinCallbook[size_t(s)]; }

// The order keeps the characters "1" to "9" (slots 0 to 8), each once; the tenth slot, whose
// number has two digits, takes no part in it.
String SaubereReihenfolge(const String& s) {
    // Characters are taken in the order of their first appearance. "3a310" becomes "31": the a and
    // the 0 are out of range and the second 3 is already in r.
    String r;
    for (Char c : s)
        if (c >= u'1' && c <= u'9' && r.find(c) == String::npos) r += c;
    return r;
}
}  // namespace

TWebCallControlRechtsCtrl::TWebCallControlRechtsCtrl(TqkForm* Owner, bool InUnterEbene)
    : TControlRechtsCtrlCustom(Owner, eFarbNrAllg, InUnterEbene) {
    // The result may be empty, so each use below tests the pointer first; without it the page
    // works on the values already in RechtsRec and saves nothing.
    EinstellungenExterneDBCtrl = RechtsEinstellungen().ErstelleEinstellungenExterneDBCtrl();
}

// Releases the settings control in the destructor's body, so it goes before any other member. Left
// to the members' own destruction it would go after IDRec and the captions.
TWebCallControlRechtsCtrl::~TWebCallControlRechtsCtrl() { EinstellungenExterneDBCtrl.reset(); }

// The source is recognised by its name alone, whatever its slot, and a slot that carries this name
// when the page is built gets the login fields and the scroll switch.
bool TWebCallControlRechtsCtrl::IstQRZ(const String& name) { return name == SetupCallbookWebName; }

// An empty name is the mark of an unused slot, so this tells whether a further source could be
// offered.
bool TWebCallControlRechtsCtrl::IrgendeinNameLeer() const {
    for (const auto& e : RechtsRec.Rec.EinCallbook)
        if (e.eName_s.empty()) return true;
    return false;
}

// Composes the heading from the name and the switches. Slot 3 without a name reads "Nr.4", as the
// display counts from one. A named slot without an address shows "-" whatever its switches say,
// and so does one with an address but no switch set.
String TWebCallControlRechtsCtrl::GetKapitelCaption(Integer s) const {
    const TEinstellungenExterneDBCtrlRecEinWeb& e = RechtsRec.Rec.EinCallbook[size_t(s)];
    if (e.eName_s.empty()) return Uebersetze(u"Abfrage einrichten: Nr.") + IntToStr(s + 1);
    String zustand = u"-";
    if (!e.eAdresse_s.empty()) {
        // This suffix starts with a comma because it follows another state. With the look-up and
        // Alt+F8 on, the heading ends in "Abfrage eingerichtet ,Alt+F8"; Alt+F8 alone is written
        // without the comma further down.
        const String f8 = e.rf8_b ? String(u" ,Alt+F8") : String();
        // Both switches are tested first, otherwise a source with look-up and web would be
        // reported as having just one of them.
        if (e.cparse_b && e.cweb_b) zustand = Uebersetze(u"Abfrage und Web eingerichtet") + f8;
        else if (e.cparse_b) zustand = Uebersetze(u"Abfrage eingerichtet") + f8;
        else if (e.cweb_b) zustand = Uebersetze(u"Web eingerichtet") + f8;
        else if (e.rf8_b) zustand = u"Alt+F8";
    }
    return u"<b>" + e.eName_s + u":</b> " + zustand;
}

// Summary for the general chapter's heading. Overwriting is mentioned when it is on, the browser
// choice in both states; the other two switches of that list do not appear. EndEingestellt closes
// the text, so it comes after the last addition.
String TWebCallControlRechtsCtrl::GetEinstellungenWerte() const {
    String s;
    if (RechtsRec.Rec.cimmerueberschreiben_b) TRechtsCtrlBasis::AddEingestellt(s, Uebersetze(u"immer eintragen"), true);
    TRechtsCtrlBasis::AddEingestellt(s, Uebersetze(RechtsRec.Rec.cedge_b ? u"Edge nutzen" : u"Edge nicht nutzen"), true);
    TRechtsCtrlBasis::EndEingestellt(s);
    return s;
}

// HTTPS is named in both states. The other two appear just when they differ from the recommended
// setting, that is with asynchronous look-up off or XP compatibility on, so a recommended setup
// gives the HTTPS entry alone.
String TWebCallControlRechtsCtrl::GetProblemeWerte() const {
    String s;
    const TEinstellungenExterneDBCtrlRec& r = RechtsRec.Rec;
    TRechtsCtrlBasis::AddEingestellt(s, Uebersetze(r.chttps_b ? u"sichere Webseiten (HTTPS)" : u"HTTPS aus"), true);
    if (!r.cwebasynchron_b) TRechtsCtrlBasis::AddEingestellt(s, Uebersetze(u"nicht asynchron"), true);
    if (r.calteversion_b) TRechtsCtrlBasis::AddEingestellt(s, Uebersetze(u"XP-kompatibel"), true);
    TRechtsCtrlBasis::EndEingestellt(s);
    return s;
}

// Not a plain getter: it recomputes the order first, which can change the record, the list text
// and the visibility of the chapter. That is why it is not const.
String TWebCallControlRechtsCtrl::GetReihenfolgeWerte() {
    AktualisiereReihenfolge();
    String t = RechtsRec.varreihenfolge_s;
    // CommaText puts quotes around an entry such as one with a blank in it. They matter when the
    // list is read back but not to the reader, so they are removed from this copy and
    // varreihenfolge_s keeps them.
    t.erase(std::remove(t.begin(), t.end(), u'"'), t.end());
    if (!t.empty()) return u"<b>" + Uebersetze(u"eingestellt:") + u"</b> " + t;
    return u"<b>" + Uebersetze(u"nicht festgelegt") + u"</b>";
}

// Derives everything about the order from the record: the settings control prepares the digits,
// SaubereReihenfolge filters them, and the names belonging to them become the comma text that the
// list box shows. It can be called before the order chapter exists.
void TWebCallControlRechtsCtrl::AktualisiereReihenfolge() {
    TEinstellungenExterneDBCtrlRec& rec = RechtsRec.Rec;
    if (EinstellungenExterneDBCtrl) EinstellungenExterneDBCtrl->InitReihenfolge(rec);
    // This has to come before the loop below, which uses each character as an index. After the
    // filter c - '1' lies between 0 and 8; any other character would reach outside the slots.
    rec.ACallbookReihenfolge = SaubereReihenfolge(rec.ACallbookReihenfolge);
    TStringList l;
    // The digit counts from one and the slot from zero, so '3' fetches the name of slot 2.
    for (Char c : rec.ACallbookReihenfolge) l.Add(rec.EinCallbook[size_t(c - u'1')].eName_s);
    RechtsRec.varreihenfolge_s = l.CommaText();
    // No source in the order has to mean an empty string, because GetReihenfolgeWerte tests for
    // that to report "nicht festgelegt".
    if (l.Count() == 0) RechtsRec.varreihenfolge_s.clear();
    // With fewer than two sources there is nothing to arrange, so the chapter is hidden. An id of
    // 0 means that it has not been built yet, and then its visibility is left alone.
    if (TRechtsCtrlBasis* r = Rechts()) {
        if (IDRec.ID_Absatz_Reihenfolge) r->VisibleElementByID(IDRec.ID_Absatz_Reihenfolge, l.Count() > 1, false);
        if (IDRec.ID_Kapitel_Reihenfolge) r->VisibleElementByID(IDRec.ID_Kapitel_Reihenfolge, l.Count() > 1, true);
    }
}

// Builds the whole page. The record is loaded before the first control is added, because the
// controls take their start values and their bindings from it. Each id is fetched right after its
// element is added, since the next addition moves GetLastID on.
void TWebCallControlRechtsCtrl::EinstellungenRechts() {
    // Ids of an earlier build are dropped first. AktualisiereReihenfolge runs during the build and
    // would otherwise address elements by outdated numbers.
    IDRec = TWebCallRechtsIDRec{};
    TRechtsCtrlBasis* r = Rechts();
    if (!r) return;
    DatenInitialisiert = true;
    Spur(u"EinstellungenRechts", u" in");
    // The captions are stored because RechtsAnpassen looks up a check list item by its text. It
    // has to use exactly the string the item was added with, so both places take it from the same
    // field.
    sc_ueberschreiben = Uebersetze(u"bei QSO-Neueingabe aus Web oder Callbook ermittelte Namen und QTH immer in das "
                                   u"QSO eintragen, auch wenn das Programm aus bereits vorhandenen QSOs einen anderen "
                                   u"Namen/QTH vorschlägt");
    sc_webseitefest = Uebersetze(u"Webbrowserinhalt nach QSO-Speichern stehen lassen");
    sc_optimierung = Uebersetze(u"Abfragen optimieren (empfohlen: Die Ermittlung von Name und QTH erfolgt so, dass die "
                                u"aktivierten Web-Datenbanken so wenig wie möglich abgefragt werden. Das spart Zugriffe "
                                u"und Zeit.") +
                     u")";
    sc_edge = Uebersetze(u"Mircosoft Edge nutzen (empfohlen), statt Internet Explorer");
    sc_NameQTHErmitteln = Uebersetze(u"Name und QTH ermitteln");
    sc_imWebbrowser = Uebersetze(u"im internen Webbrowser aufrufen");
    sc_AltF8 = Uebersetze(u"über Alt+F8-Webschalter aufrufen");
    sc_WerbungWeg = Uebersetze(u"Werbung wegscrollen");
    // One handler serves all bound controls and finds out itself which of them changed. It
    // captures this, so the panel object has to outlive the controls that hold it.
    const TNotifyEvent anpassen = [this](TObject* o) { RechtsAnpassen(o); };
    const TNotifyEvent kein;
    const auto wo = eRechtsCtrlEinstellungenMitte;
    if (!inunterebene) {
        r->SetFarbNr(eFarbNrAllg);
        r->AddStdHeader(Uebersetze(u"Einstellungen für Callbook && Webabfragen"), Uebersetze(u"Web-Einstellungen"));
    }
    TEinstellungenExterneDBCtrlRec& rec = RechtsRec.Rec;
    if (EinstellungenExterneDBCtrl) EinstellungenExterneDBCtrl->InitDatenRec(rec);
    // The boxes in the headings are bound to these copies and not to the real switches. That gives
    // them addresses of their own, and a difference between copy and switch shows RechtsAnpassen
    // that something has to be carried over.
    for (auto& e : rec.EinCallbook) {
        e.cparsetemp_b = e.cparse_b;
        e.cwebtemp_b = e.cweb_b;
    }
    r->AddStdKapitelEx(Uebersetze(u"Einstellungen für alle Call-Abfragen"),
                       Uebersetze(u"Festlegung, welcher Browser genutzt wird und wie die Call-Abfragen erfolgen sollen."),
                       GetEinstellungenWerte(), true, eRechtsCtrlFeldtypNone, String(), nullptr, String(), nullptr, kein,
                       wo, false);
    // A chapter's button has the id after the chapter's own. The same + 1 recurs wherever a
    // heading is changed or a chapter is opened or closed.
    IDRec.ID_KapitelBtn_EinstellungenWerte = r->GetLastID() + 1;
    // The address of varallgemein_s identifies this list in RechtsAnpassen; the states of its
    // items are fetched one by one by caption.
    r->AddStdCheckListBox(String(), &RechtsRec.varallgemein_s, anpassen, 1, wo);
    IDRec.ID_Checklistbox_allgemein = r->GetLastID();
    r->AddStdCheckListBoxItem(IDRec.ID_Checklistbox_allgemein, sc_ueberschreiben, rec.cimmerueberschreiben_b, true, true);
    r->AddStdCheckListBoxItem(IDRec.ID_Checklistbox_allgemein, sc_webseitefest, rec.cwebseitefest_b, true, true);
    r->AddStdCheckListBoxItem(IDRec.ID_Checklistbox_allgemein, sc_optimierung, rec.coptimierung_b, true, true);
    r->AddStdCheckListBoxItem(IDRec.ID_Checklistbox_allgemein, sc_edge, rec.cedge_b, true, true);
    r->AddStdAbsatz(false, wo);
    r->AddStdUeberschrift(Uebersetze(u"Call-Abfrage einrichten oder ändern"), true, wo, false);
    r->AddStdAnmerkung(Uebersetze(u"Aktivierung und Festlegung der Adressen des Callbooks oder Web-Servers und der "
                                  u"Abfrageart."),
                       wo);
    r->AddStdTabelle(Uebersetze(u"Name,QTH") + u";" + Uebersetze(u"Web") + u";", u"R80;R90;", wo);
    // Slots 0 to 2 are fixed sources whose name cannot be edited or deleted; slots 3 to 9 belong
    // to the user and get a name field and a delete link. The name of a slot further decides which
    // fields it shows, so the layout is settled at build time.
    for (Integer s = 0; s < 10; ++s) {
        const size_t k = size_t(s);
        TEinstellungenExterneDBCtrlRecEinWeb& e = rec.EinCallbook[k];
        const bool ziv = e.eName_s == u"ZIV";
        const bool qrz = IstQRZ(e.eName_s);
        // The heading of the first slot offers the name and QTH look-up alone, without a box for
        // the web browser.
        if (s == 0)
            r->AddStdKapitel(GetKapitelCaption(s), true, eRechtsCtrlCheckbox, String(), nullptr, sc_NameQTHErmitteln,
                             &e.cparsetemp_b, anpassen, wo, false, String());
        else
            r->AddStdKapitel(GetKapitelCaption(s), true, eRechtsCtrlCheckbox, sc_NameQTHErmitteln, &e.cparsetemp_b,
                             sc_imWebbrowser, &e.cwebtemp_b, anpassen, wo, false, String());
        IDRec.ID_Kapitel_EinWeb[k] = r->GetLastID();
        // Unused slots are built too and merely hidden. WeitereAbfrageEinrichten can then show one
        // without rebuilding the page.
        r->SetLastAddVisible(!e.eName_s.empty());
        if (s >= 3) r->AddStdEdit(Uebersetze(u"Name"), &e.eName_s, anpassen, false, false, false, wo);
        // For ZIV the field eAdresse_s holds a program folder instead of a web address. It
        // therefore gets the folder edit with its browse button below and no web switch.
        if (!ziv) {
            r->AddStdEdit(Uebersetze(u"Web-Adresse"), &e.eAdresse_s, anpassen, false, false, false, wo);
            // For these two sources the address field is created but not shown, so the user does
            // not get to edit their address.
            if (e.eName_s == u"BNetzA" || qrz) r->SetLastAddVisible(false);
        }
        r->AddStdCheckListBox(String(), &RechtsRec.vareincb_s[k], anpassen, 1, wo);
        const Integer id = IDRec.ID_Checklistbox_eincb[k] = r->GetLastID();
        if (s <= 2) r->AddStdCheckListBoxItem(id, sc_NameQTHErmitteln, e.cparse_b, true, true);
        if (!ziv) r->AddStdCheckListBoxItem(id, sc_imWebbrowser, e.cweb_b, true, true);
        r->AddStdCheckListBoxItem(id, sc_AltF8, e.rf8_b, true, true);
        if (qrz) r->AddStdCheckListBoxItem(id, sc_WerbungWeg, e.scroll_b, true, true);
        if (ziv) {
            r->AddStdEdit(Uebersetze(u"Programm-Ordner"), &e.eAdresse_s, anpassen, false, false, true, wo);
            r->AddStdSchalter(Uebersetze(u"Durchsuchen"), [this](TObject* o) { ProgrammOrdnerDurchsuchen(o); }, false,
                              wo);
        }
        // This source needs a login, so its user name and password are edited here and kept with
        // the slot.
        if (qrz) {
            r->AddStdEdit(Uebersetze(u"Username"), &e.user_s, anpassen, false, false, true, wo);
            r->AddStdEdit(Uebersetze(u"Passwort"), &e.pw_s, anpassen, false, false, true, wo, true);
        }
        if (s >= 3) {
            // The slot number is captured by value because the handler runs long after the loop
            // variable is gone.
            r->AddStdInternLink(Uebersetze(u"Einstellungen löschen"), [this, s](TObject*) { AbfrageLoeschen(s); },
                                String(), wo);
            IDRec.ID_Internlink_Loeschen[k] = r->GetLastID();
        }
    }
    // Further sources can be added in expert mode only. The paragraph starts out hidden when all
    // ten slots have a name.
    if (r->Expertenmodus()) {
        r->AddStdAbsatz(false, wo);
        IDRec.ID_Absatz_Weiterer = r->GetLastID();
        r->SetLastAddVisible(IrgendeinNameLeer());
        r->AddStdInternLink(Uebersetze(u"weitere WebAbfrage einrichten"),
                            [this](TObject* o) { WeitereAbfrageEinrichten(o); }, u"rechts,imgplus", wo);
    }
    // The order chapter has no ids yet, so this call prepares the order text without touching any
    // element.
    AktualisiereReihenfolge();
    r->AddStdKapitelEx(Uebersetze(u"Reihenfolge für die Call-Abfrage"),
                       Uebersetze(u"In der hier angegebenen Reihenfolge werden die Call-Daten abgefragt."),
                       GetReihenfolgeWerte(), true, eRechtsCtrlFeldtypNone, String(), nullptr, String(), nullptr, kein,
                       wo, false);
    IDRec.ID_Kapitel_Reihenfolge = r->GetLastID();
    // The chapter's paragraph opens its heading and note.
    IDRec.ID_Absatz_Reihenfolge = IDRec.ID_Kapitel_Reihenfolge - 3;
    // Repeated now that both ids are known, so that the chapter is hidden at once if the order
    // holds fewer than two sources. With the order "1" the list has one entry and the chapter does
    // not show.
    AktualisiereReihenfolge();
    r->AddStdListboxHochrunter(Uebersetze(u"Reihenfolge"), &RechtsRec.varreihenfolge_s, anpassen);
    IDRec.ID_Liste_Reihenfolge = r->GetLastID();
    // The compatibility switches exist in expert mode only. In normal mode their captions and ids
    // stay unset, while the values in the record are kept and are saved with the rest.
    if (r->Expertenmodus()) {
        r->AddStdKapitelEx(Uebersetze(u"Kompatibilität"),
                           Uebersetze(u"Einstellungen für ältere Betriebssysteme, falls es Probleme bei den "
                                      u"Call-Abfragen gibt"),
                           GetProblemeWerte(), true, eRechtsCtrlFeldtypNone, String(), nullptr, String(), nullptr, kein,
                           wo, false);
        IDRec.ID_KapitelBtn_ProblemeWerte = r->GetLastID() + 1;
        sc_asynchron = Uebersetze(u"asynchrone Web-Abfragen (die Abfragen halten das Programm nicht auf) [empfohlen]");
        sc_alteversion =
            Uebersetze(u"WinXP-kompatibel (nur aktivieren, wenn es bei Windows XP Probleme gibt) [nicht empfohlen]");
        sc_https = Uebersetze(u"sichere HTTPS-Abfragen (Korvane-Webseite, eQSL, LotW, ") + SetupCallbookWebName +
                   Uebersetze(u", BNetzA) [empfohlen]");
        r->AddStdCheckListBox(String(), &RechtsRec.varprobleme_s, anpassen, 1, wo);
        IDRec.ID_Checklistbox_probleme = r->GetLastID();
        r->AddStdCheckListBoxItem(IDRec.ID_Checklistbox_probleme, sc_asynchron, rec.cwebasynchron_b, true, true);
        r->AddStdCheckListBoxItem(IDRec.ID_Checklistbox_probleme, sc_alteversion, rec.calteversion_b, true, true);
        r->AddStdCheckListBoxItem(IDRec.ID_Checklistbox_probleme, sc_https, rec.chttps_b, true, true);
    }
    Spur(u"EinstellungenRechts", u" out");
}

// Reacts to a change in any bound control. The address of the variable behind the sender tells
// which one it was, DatenAusForm brings the form's values into the record, and the blocks below
// compare that address with the variables they are responsible for. Several headings and lists may
// change as a result of one click.
void TWebCallControlRechtsCtrl::RechtsAnpassen(TObject* Sender) {
    if (!AnpassenErlaubt()) return;
    TRechtsCtrlBasis* r = Rechts();
    TRechtsAnpassenLauf lauf(*this, KlassenName());
    // A sender that is not a control gives a null pointer here, as the cast then fails.
    void* v = r->GetVarPointer(dynamic_cast<TControl*>(Sender));
    r->DatenAusForm();
    TEinstellungenExterneDBCtrlRec& rec = RechtsRec.Rec;
    if (v == &RechtsRec.varallgemein_s) {
        const Integer id = IDRec.ID_Checklistbox_allgemein;
        r->GetStdCheckListBoxItemChecked(id, sc_ueberschreiben, rec.cimmerueberschreiben_b);
        r->GetStdCheckListBoxItemChecked(id, sc_webseitefest, rec.cwebseitefest_b);
        r->GetStdCheckListBoxItemChecked(id, sc_optimierung, rec.coptimierung_b);
        r->GetStdCheckListBoxItemChecked(id, sc_edge, rec.cedge_b);
        // The installation question is asked when the switch is on here but still off in the saved
        // setup, so ticking it asks and a setup that already uses Edge does not. If the answer is
        // false, record and check box both go back to off. The test of oSetups has to stand before
        // its use.
        if (rec.cedge_b && oSetups && rec.cedge_b != oSetups->getExtern()->Web.Edge && !FrageEdgeInstallieren(false)) {
            rec.cedge_b = false;
            r->UpdateStdCheckListBoxItemChecked(id, sc_edge, false);
        }
        // Written after the question above, so the heading shows the choice that was kept and not
        // the one that was clicked.
        r->ChangeCaption(IDRec.ID_KapitelBtn_EinstellungenWerte, GetEinstellungenWerte(), true);
    }
    if (v == &RechtsRec.varprobleme_s) {
        const Integer id = IDRec.ID_Checklistbox_probleme;
        r->GetStdCheckListBoxItemChecked(id, sc_asynchron, rec.cwebasynchron_b);
        r->GetStdCheckListBoxItemChecked(id, sc_alteversion, rec.calteversion_b);
        r->GetStdCheckListBoxItemChecked(id, sc_https, rec.chttps_b);
        r->ChangeCaption(IDRec.ID_KapitelBtn_ProblemeWerte, GetProblemeWerte(), true);
    }
    // Turns the sorted names back into slot digits. With ZIV in slot 0 and a source called Log in
    // slot 3, the list "Log,ZIV" gives "41". A name that matches no slot adds nothing.
    if (v == &RechtsRec.varreihenfolge_s) {
        TStringList l;
        l.SetCommaText(RechtsRec.varreihenfolge_s);
        String neu;
        for (Integer i = 0; i < l.Count(); ++i)
            for (Integer s = 0; s < 9; ++s)
                if (rec.EinCallbook[size_t(s)].eName_s == l[i]) neu += Char(u'1' + s);
        rec.ACallbookReihenfolge = neu;
        r->ChangeCaption(IDRec.ID_Kapitel_Reihenfolge + 1, GetReihenfolgeWerte(), true);
    }
    // Each slot is compared with the sender's address. A slot that does not own the changed
    // variable passes through without any effect.
    for (Integer s = 0; s < 10; ++s) {
        const size_t k = size_t(s);
        TEinstellungenExterneDBCtrlRecEinWeb& e = rec.EinCallbook[k];
        const Integer id = IDRec.ID_Checklistbox_eincb[k];
        const bool liste = v == &RechtsRec.vareincb_s[k];
        const bool nameqth = v == &e.cparsetemp_b;
        const bool web = v == &e.cwebtemp_b;
        if (liste) {
            r->GetStdCheckListBoxItemChecked(id, sc_NameQTHErmitteln, e.cparse_b);
            r->GetStdCheckListBoxItemChecked(id, sc_imWebbrowser, e.cweb_b);
            // Alt+F8 can lead to one source only. When this item is the one reported for the
            // sender, the other nine slots lose the switch, their check mark and the note in their
            // heading. This slot's own state is read afterwards.
            if (r->GetCaptionCheckListBoxItemChecked(Sender) == sc_AltF8) {
                for (Integer j = 0; j < 10; ++j) {
                    if (j == s) continue;
                    auto& x = rec.EinCallbook[size_t(j)];
                    x.rf8_b = false;
                    r->UpdateStdCheckListBoxItemChecked(IDRec.ID_Checklistbox_eincb[size_t(j)], sc_AltF8, false);
                    r->ChangeCaption(IDRec.ID_Kapitel_EinWeb[size_t(j)] + 1, GetKapitelCaption(j), true);
                }
            }
            r->GetStdCheckListBoxItemChecked(id, sc_AltF8, e.rf8_b);
            r->GetStdCheckListBoxItemChecked(id, sc_WerbungWeg, e.scroll_b);
            // Carries a click in the check list up to the box in the heading. The copy is set
            // before UpdateElement, which refreshes the control bound to that address.
            if (e.cparsetemp_b != e.cparse_b) {
                e.cparsetemp_b = e.cparse_b;
                r->UpdateElement(&e.cparsetemp_b);
            }
            if (e.cwebtemp_b != e.cweb_b) {
                e.cwebtemp_b = e.cweb_b;
                r->UpdateElement(&e.cwebtemp_b);
            }
        }
        // The opposite direction: a click on the heading's box has reached the copy through
        // DatenAusForm and now goes to the switch and the check list. Once both agree the
        // condition is false, so there is no further update.
        if (nameqth && e.cparsetemp_b != e.cparse_b) {
            e.cparse_b = e.cparsetemp_b;
            r->UpdateStdCheckListBoxItemChecked(id, sc_NameQTHErmitteln, e.cparse_b);
        }
        if (web && e.cwebtemp_b != e.cweb_b) {
            e.cweb_b = e.cwebtemp_b;
            r->UpdateStdCheckListBoxItemChecked(id, sc_imWebbrowser, e.cweb_b);
        }
        // The heading is composed of the name, the address and the switches, so a change to any of
        // these has to rewrite it.
        const bool name = v == &e.eName_s;
        if (liste || nameqth || web || name || v == &e.eAdresse_s)
            r->ChangeCaption(IDRec.ID_Kapitel_EinWeb[k] + 1, GetKapitelCaption(s), true);
        if (name) r->VisibleElementByID(IDRec.ID_Absatz_Weiterer, IrgendeinNameLeer(), false);
        // Switching a source's look-up on or off can change who takes part in the order. The text
        // is recomputed first, then the list box bound to it is refreshed, then the chapter's
        // heading.
        if (liste || nameqth) {
            AktualisiereReihenfolge();
            r->UpdateElement(&RechtsRec.varreihenfolge_s);
            r->ChangeCaption(IDRec.ID_Kapitel_Reihenfolge + 1, GetReihenfolgeWerte(), true);
        }
    }
}

// Collects the form's current values and passes the complete record to the settings control. The
// parameter goes into the trace and does not change what is saved.
void TWebCallControlRechtsCtrl::SpeichereRechts(bool onclose_oder_neuaufbau) {
    if (!SpeichernErlaubt()) return;
    TRechtsCtrlBasis* r = Rechts();
    Spur(u"SpeichereRechts", u" in (onclose_oder_neuaufbau:" + JaNeinText(onclose_oder_neuaufbau) + u"),1");
    {
        // The guard covers reading the form and saving. The inner block ends it before the closing
        // trace entry is written.
        TRechtsSperre sperre(r);
        r->DatenAusForm();
        if (EinstellungenExterneDBCtrl) EinstellungenExterneDBCtrl->SpeichereDatenRec(RechtsRec.Rec);
    }
    Spur(u"SpeichereRechts", u" out");
}

// Frees a user slot after a confirmation. Numbers outside 3 to 9 are ignored, which protects the
// three fixed sources, and nothing changes if the user declines.
void TWebCallControlRechtsCtrl::AbfrageLoeschen(Integer s) {
    TRechtsCtrlBasis* r = Rechts();
    if (!r || s < 3 || s > 9) return;
    TEinstellungenExterneDBCtrlRecEinWeb& e = Slot(RechtsRec, s);
    // A slot that was opened but not yet named is called by its number in the question, for
    // example "Nr. 4" for slot 3.
    const String name = !e.eName_s.empty() ? e.eName_s : Uebersetze(u"Nr.") + u" " + IntToStr(s + 1);
    if (!Messages().qkJaNeinFrage(Uebersetze(u"Geräteeinstellung"),
                                  Uebersetze(u"Einstellung löschen") + u":" + name + u"?",
                                  Uebersetze(u"Soll dieses Webabfrage aus der Liste entfernt werden? Sie kann "
                                             u"jederzeit wieder neu hinzugefügt werden."),
                                  true))
        return;
    e.eName_s.clear();
    // The name field has to be emptied as well. SpeichereRechts reads the form back into the
    // record, and an old name left in the field would undo the deletion.
    r->UpdateElement(&e.eName_s);
    const Integer kapitel = IDRec.ID_Kapitel_EinWeb[size_t(s)];
    r->ChangeCaption(kapitel + 1, GetKapitelCaption(s), true);
    // The link sits inside the open chapter, so this toggle closes it. WeitereAbfrageEinrichten
    // uses the same call to open the chapter when the slot is taken again.
    r->KapitelEinAus(kapitel + 1);
    r->VisibleElementByID(kapitel, false, true);
    SpeichereRechts(false);
}

// Lets the settings control ask for the folder. If that fails or is cancelled, the previous path
// stays. Otherwise the path goes into slot 0 and the edit bound to it is refreshed.
void TWebCallControlRechtsCtrl::ProgrammOrdnerDurchsuchen(TObject*) {
    String pfad;
    if (!EinstellungenExterneDBCtrl || !EinstellungenExterneDBCtrl->CallbookAuswaehlen(pfad)) return;
    Slot(RechtsRec, 0).eAdresse_s = pfad;
    if (TRechtsCtrlBasis* r = Rechts()) r->UpdateElement(&Slot(RechtsRec, 0).eAdresse_s);
}

void TWebCallControlRechtsCtrl::WeitereAbfrageEinrichten(TObject*) {
    // The first user slot without a name is shown and opened for entry; none free: nothing.
    TRechtsCtrlBasis* r = Rechts();
    if (!r) return;
    // The search begins at 3 because the slots before it have no field in which a name could be
    // entered.
    for (Integer s = 3; s < 10; ++s) {
        if (!Slot(RechtsRec, s).eName_s.empty()) continue;
        const Integer kapitel = IDRec.ID_Kapitel_EinWeb[size_t(s)];
        r->VisibleElementByID(kapitel, true, true);
        // The chapter is made visible before it is opened. Until a name is entered its heading
        // remains "Abfrage einrichten" with the slot's number.
        r->KapitelEinAus(kapitel + 1);
        return;
    }
}
