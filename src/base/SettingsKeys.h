#pragma once
// Every key of the settings store, letter for letter (irregular forms included). All keys share
// one flat namespace; a key never written reads 0, 0.0 or "".

namespace torreta::keys {

// Sound volumes, floats 0..1, and the first-run marker of the audio options (int).
inline constexpr const char* kAudOptionInicio = "AudOptionInicio";
inline constexpr const char* kAudioTorreta = "AudioTorreta";
inline constexpr const char* kAudioCanon = "AudioCanon";
inline constexpr const char* kAudioBalaCanon = "AudioBalaCanon";
inline constexpr const char* kAudioBalaEnemigo = "AudioBalaEnemigo";
inline constexpr const char* kAudioTorreImpacto = "AudioTorreImpacto";
inline constexpr const char* kAudioTorreExplota = "AudioTorreExplota";
inline constexpr const char* kAudioBombaCae = "AudioBombaCae";
inline constexpr const char* kAudioAvionMotor = "AudioAvionMotor";
inline constexpr const char* kAudioRadar = "AudioRadar";
inline constexpr const char* kAudioTotal = "AudioTotal";

// The sound volumes a fresh install starts with, in the order they are written: by the main
// menu while the audio options have never been opened, and by the audio options the first time.
struct FirstRunVolume {
  const char* key;
  float value;
};
inline constexpr FirstRunVolume kFirstRunVolumes[] = {
    {kAudioTorreta, 0.1f},      {kAudioCanon, 0.1f},         {kAudioBalaCanon, 0.05f},
    {kAudioBalaEnemigo, 0.05f}, {kAudioTorreImpacto, 0.05f}, {kAudioTorreExplota, 0.05f},
    {kAudioBombaCae, 0.05f},    {kAudioAvionMotor, 0.05f},   {kAudioTotal, 0.5f},
    {kAudioRadar, 0.05f}};

// Controls.
inline constexpr const char* kSaveMando = "SaveMando";                    // int: 0 joystick, 1 tilt
inline constexpr const char* kSaveInvert = "SaveInvert";                  // int: 1 or -1
inline constexpr const char* kSaveSpeedBtn = "SaveSpeedBtn";              // float 0..1, turret
inline constexpr const char* kSaveSpeedBtnCanon = "SaveSpeedBtnCanon";    // float 0..1, cannon
inline constexpr const char* kSaveSpeedJoiInicio = "SaveSpeedJoiInicio";  // float marker 0 / 1
inline constexpr const char* kSaveBtnJois = "SaveBtnJois";                // int: 0 sliders shown
inline constexpr const char* kSaveAudio = "SaveAudio";                    // int: 0 sound on, 1 off
inline constexpr const char* kSaveInitAxisX = "SaveInitAxisX";            // floats: tilt at rest
inline constexpr const char* kSaveInitAxisY = "SaveInitAxisY";
inline constexpr const char* kSaveInitAxisZ = "SaveInitAxisZ";

// Progress.
inline constexpr const char* kSaveContinua = "SaveContinua";          // int: 1 continuing
inline constexpr const char* kSaveNivel = "SaveNivel";                // int: highest level - 1
inline constexpr const char* kSaveNivelJefe = "SaveNivelJefe";        // int: next boss level
inline constexpr const char* kSaveMunicion = "SaveMunicion";          // int: carried ammunition
inline constexpr const char* kSaveSumaBalas = "SaveSumaBalas";        // int: written only
inline constexpr const char* kSavecargaBalaIni = "SavecargaBalaIni";  // int: written only
inline constexpr const char* kSaveRecor = "SaveRecor";                // int: record score
inline constexpr const char* kSaveNombreSave = "SaveNombreSave";      // string: record holder
inline constexpr const char* kSaveAnimNumero = "SaveAnimNumero";      // int: 1 record, 2 not, 0 used

// Advertising handshake and one-time panels.
inline constexpr const char* kPublicidad = "Publicidad";  // int 0..3
inline constexpr const char* kPubliOff = "PubliOff";      // int, always 0
inline constexpr const char* kPrivacidad = "privacidad";  // int: 1 accepted
inline constexpr const char* kSaveURL = "SaveURL";        // int: 1 answered

inline constexpr const char* kAll[] = {
    kAudOptionInicio,    kAudioTorreta,      kAudioCanon,    kAudioBalaCanon,  kAudioBalaEnemigo,
    kAudioTorreImpacto,  kAudioTorreExplota, kAudioBombaCae, kAudioAvionMotor, kAudioRadar,
    kAudioTotal,         kSaveMando,         kSaveInvert,    kSaveSpeedBtn,    kSaveSpeedBtnCanon,
    kSaveSpeedJoiInicio, kSaveBtnJois,       kSaveAudio,     kSaveInitAxisX,   kSaveInitAxisY,
    kSaveInitAxisZ,      kSaveContinua,      kSaveNivel,     kSaveNivelJefe,   kSaveMunicion,
    kSaveSumaBalas,      kSavecargaBalaIni,  kSaveRecor,     kSaveNombreSave,  kSaveAnimNumero,
    kPublicidad,         kPubliOff,          kPrivacidad,    kSaveURL};

}  // namespace torreta::keys
