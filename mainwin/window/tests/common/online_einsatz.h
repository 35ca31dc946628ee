// Stand-ins for the online services that tests put in for their roles (mainwin/window/online_rollen.h):
// each operation runs the test's function when one is set, else does nothing and answers false (the
// QR-code answer: what the null object answers).
#pragma once

#include "mainwin/window/online_rollen.h"

#include <functional>

// A test creates one, sets the functions it cares about and leaves the others empty. Calls with a
// result answer false while their function is empty, so by default no thread runs and no cloud
// connection is open or failing.
class TOnlineLogEinsatz final : public IOnlineLog {
public:
    TOnlineLogEinsatz() : einsatz_(OnlineLogRolle(), *this) {}

    // These may be set or exchanged at any time after construction, because each call looks at the
    // function anew.
    std::function<void()> OnlineLogBeenden, ClusterCloudBeenden, OnlineLogFenster, Bildertausch, Calldaten, Stop;
    std::function<bool()> OnlineLogAn, ClusterCloud;
    std::function<void(TdbQSO& qso, Integer art)> Senden;
    std::function<bool()> CloudOffen, CloudFehler;
    std::function<void(Integer zeile)> ExterneDB;

    void OnlineLogThreadBeenden() override { Tue(OnlineLogBeenden); }
    void ClusterCloudThreadBeenden() override { Tue(ClusterCloudBeenden); }
    // The test for an empty function has to come first: calling an empty std::function throws
    // std::bad_function_call.
    bool OnlineLogAnThread() override { return OnlineLogAn && OnlineLogAn(); }
    bool ClusterCloudAbfrage() override { return ClusterCloud && ClusterCloud(); }
    void DoOnlineLog() override { Tue(OnlineLogFenster); }
    void DoBildertausch() override { Tue(Bildertausch); }
    void EigeneCalldatenSenden() override { Tue(Calldaten); }
    bool ClusterCloudOffen() override { return CloudOffen && CloudOffen(); }
    bool ClusterCloudFehler() override { return CloudFehler && CloudFehler(); }
    // Has no function to set, so a test cannot notice this call; the button and its menu stay
    // untouched.
    void InitBtnExterneCallDaten(TPopupMenu*, TButton*) override {}
    void EinstellungenExterneDB(Integer zeile) override {
        if (ExterneDB) ExterneDB(zeile);
    }
    void QSOSenden(TdbQSO& qso, enumExternSenden art) override {
        // The enum arrives in the function as a plain number. The QSO goes on by reference, so the
        // function sees the caller's own record and may change it.
        if (Senden) Senden(qso, art);
    }
    void StopAktionen() override { Tue(Stop); }

private:
    static void Tue(const std::function<void()>& f) {
        if (f) f();
    }
    // Declared last, so it is built after the functions and destroyed before them. A call that
    // arrives while it is being set up or withdrawn still finds them intact.
    TRolleEinsatz<IOnlineLog> einsatz_;
};

// The functions that take a logbook receive the caller's pointer unchanged, null included; a test
// function must check it before use.
class TQSLPortaleEinsatz final : public IQSLPortale {
public:
    TQSLPortaleEinsatz() : einsatz_(QSLPortaleRolle(), *this) {}

    std::function<void()> EQSLBeenden, WiederZeigen, Bewertung;
    std::function<bool()> EQSLAn, NichtModalOffen;
    std::function<void(TdbProject* logbuch)> Inbox, NichtModal, EQSL, LotW;
    std::function<void(Integer art, TdbProject* logbuch, const AnsiString& name, bool modal)> Ergebnis;

    void EQSLThreadBeenden() override { Tue(EQSLBeenden); }
    bool EQSLAnThread() override { return EQSLAn && EQSLAn(); }
    void EQSLInbox(TdbProject* p) override { Tue(Inbox, p); }
    // Called directly and not through Tue, which would copy the name; here it reaches the function
    // by reference.
    void ShowEQSLErgebnis(Integer art, TdbProject* p, const AnsiString& name, bool modal) override {
        if (Ergebnis) Ergebnis(art, p, name, modal);
    }
    void EQSLFensterWiederZeigen() override { Tue(WiederZeigen); }
    void EQSLBewertung() override { Tue(Bewertung); }
    bool EQSLNichtModalOffen() override { return NichtModalOffen && NichtModalOffen(); }
    // Fixed answer: no sender is ever taken for an eQSL one, whatever the test sets.
    bool EQSLIstSender(TObject*) override { return false; }
    void EQSLNichtModalAusfuehren(TdbProject* p) override { Tue(NichtModal, p); }
    void EQSLAusfuehren(TdbProject* p) override { Tue(EQSL, p); }
    void LotWAusfuehren(TdbProject* p) override { Tue(LotW, p); }

private:
    // Serves functions with and without arguments, as the pack may be empty. Arguments are passed
    // by value, which is enough for the pointers handed over here. A result would be dropped, so
    // the calls that answer a bool test and call their function themselves.
    template <class F, class... A>
    static void Tue(const F& f, A... a) {
        if (f) f(a...);
    }
    TRolleEinsatz<IQSLPortale> einsatz_;
};

class TAppLinkEinsatz final : public IAppLink {
public:
    TAppLinkEinsatz() : einsatz_(AppLinkRolle(), *this) {}

    std::function<void()> TetherBeenden, Schliessen, ClusterZustand;
    std::function<bool()> TetherAn, Offen, ZustandAbgefragt;
    std::function<void(const String& text, bool vonApp)> QRCode;
    std::function<void(const String& geheimnis, const String& gruppe)> Oeffnen;
    std::function<void(const String& resource, const String& text, Integer art)> Senden;
    std::function<void(const String& a, const String& b)> Prot, EmpfangenAlle, Empfangen;
    std::function<void(TCustomForm* owner)> Sync;

    void TetherThreadBeenden() override { Tue(TetherBeenden); }
    bool TetherAnThread() override { return TetherAn && TetherAn(); }
    // Asks the null object directly. Going through the role's current holder would lead back to
    // this object while it is put in, and so into endless recursion.
    void LeseQRCode(const String& text, bool vonApp) override {
        if (QRCode)
            QRCode(text, vonApp);
        else
            AppLinkRolle().Null().LeseQRCode(text, vonApp);  // the answer without the online services
    }
    void TetherOeffnen(const String& g, const String& gruppe) override {
        if (Oeffnen) Oeffnen(g, gruppe);
    }
    void TetherSchliessen() override { Tue(Schliessen); }
    // As with QSOSenden, the kind of sending reaches the function as a number, so a test compares
    // it with the enum's value.
    void TetherSenden(const String& r, const String& t, enumExternSenden art) override {
        if (Senden) Senden(r, t, art);
    }
    void TetherClusterZustandAbgefragt() override { Tue(ClusterZustand); }
    bool AppOffen() override { return Offen && Offen(); }
    bool ClusterZustandAbgefragt() override { return ZustandAbgefragt && ZustandAbgefragt(); }
    void TetherProt(const String& a, const String& b) override {
        if (Prot) Prot(a, b);
    }
    void TetherOnReceivedAll(const String& r, const String& w) override {
        if (EmpfangenAlle) EmpfangenAlle(r, w);
    }
    void TetherOnResourceReceived(const String& r, const String& w) override {
        if (Empfangen) Empfangen(r, w);
    }
    void Synchronisation(TCustomForm* owner) override {
        if (Sync) Sync(owner);
    }

private:
    static void Tue(const std::function<void()>& f) {
        if (f) f();
    }
    // Last member for the same reason as above: the functions outlive it.
    TRolleEinsatz<IAppLink> einsatz_;
};
