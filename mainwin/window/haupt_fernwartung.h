// The remote-maintenance window, the rating window shown after a maintenance session, and the
// backup choice.
#pragma once

#include "ui/widgets/qk_auswahl_dialog.h"
#include "ui/widgets/qk_form.h"

class TButton;

// The maintenance program in the temporary folder, and where it is fetched from (https only).
String FernwartungDatei();
String FernwartungAdresse();
// The file matches the pinned SHA-256 sum (registry value "FernwartungSHA256" of the product key);
// without a pinned sum nothing passes.
bool FernwartungGeprueft(const String& datei);

class TFernwartungInfo : public TqkForm {
public:
    explicit TFernwartungInfo(TComponent* AOwner);
    // "Fernwartung laden und starten": true when the checked program was started.
    bool StarteFernwartung();
    TButton* btnStartKV7 = nullptr;
};

class TBewertungInfo : public TqkForm {
public:
    explicit TBewertungInfo(TComponent* AOwner);
    ~TBewertungInfo() override;
    // The program's one separate browser window, made when missing and shown.
    void Browser();
    // The rating page of the maker's site for the own call.
    static String BewertungsAdresse();
    TButton* btnho = nullptr;
    TButton* btneqsl = nullptr;
};

class TBackrestWahlCtrl : public TAuswahlMitSchalternTemplateCtrl {
public:
    void Init(TCustomForm* owner);
    // 101 backup, 102 restore, 103 automatic restore, -1 cancelled (then nothing starts).
    Integer Execute() override;
    void AddButtons() override;

private:
    TCustomForm* aowner_ = nullptr;
};
