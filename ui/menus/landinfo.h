// The country information dialog: zones and continent of a DXCC country from the prefix table,
// and from the country information table its capital, inhabitants, languages, local time, station
// counts, national club, web pages and a free information text. The two web lines are links.
#pragma once

#include "platform/vcl/extctrls.h"
#include "platform/vcl/stdctrls.h"
#include "ui/widgets/qk_form.h"
#include "ui/widgets/qk_panel.h"

class TdbPrefix;

struct TLandinfoCtrlRec {
    String liWAZ_s, liITU_s, liLand_s, liUTC_s, liContinent_s, liHauptstadt_s, liEinwohner_s, liSprachen_s;
    String liweb_s, liKlubstn_s, liEinzelstn_s, liops_s, lijahr_s, liklub_s, liklubweb_s, lizusatz_s;
};

class TLandinfoCtrl {
public:
    void Init(TComponent* aowner_, TdbPrefix* dbPrefix_) {
        aowner = aowner_;
        dbPrefix = dbPrefix_;
    }
    // Shows the dialog; true only for OK, which the dialog never gives.
    bool Execute();
    void InitDatenRec(TLandinfoCtrlRec& R);
    // Opens a link: web addresses (http, https) in the browser, e-mail addresses in the mail
    // program; anything else is refused.
    void DoWeb(const String& s);

    TComponent* aowner = nullptr;
    TdbPrefix* dbPrefix = nullptr;
};

// The target a link of downloaded country data may open: the text unchanged for http(s) and
// mailto, "mailto:" in front of a bare e-mail address, empty for anything else.
String LandinfoLinkZiel(const String& s);

class TLandinfoForm : public TqkForm {
public:
    TLandinfoForm(TComponent* aowner, TLandinfoCtrl* ctrl);
    void DatenInForm(const TLandinfoCtrlRec& R);
    void DatenAusForm(TLandinfoCtrlRec&) {}

    TLandinfoCtrl* Ctrl;
    TqkPanel* panelWeiss;
    TLabel *liLand, *liEinwohner, *liHauptstadt, *liSprachen, *liweb;
    TLabel *liWAZ, *liITU, *liContinent, *liUTC, *liKlubstn, *liEinzelstn, *liOPs, *liJahr, *liKlub, *liKlubWeb;
    TEdit* liZusatz;

private:
    void Unterstreiche(TLabel* l);
};
