#pragma once
#include <QString>
#include <cstdint>

namespace zv::core {

// Process-wide program settings, read at start from "language/mysetup.ini" (section "language")
// and "Setting.ini".
extern int16_t IsVista;      // 1 only on Windows 6.0; never set on this system
extern bool IsFirstRun;      // the first-run link dialog has not yet reached a radio
extern int16_t ComPort;      // serial port number of the link
extern int16_t HandShaking;  // 0..3
extern int16_t StopBits;     // 1 or 2
extern int16_t FactoryFres;  // non-zero: a band init file keeps all its channels
extern int16_t ForceInit;    // -1 while the initialise command creates new data

// The four feature flags, persisted in "Setting.ini". Switched on by identification replies only.
extern int16_t FiveToneEnabled;
extern int16_t TwoToneEnabled;
extern int16_t DTMFEnabled;
extern int16_t Feature4Enabled;

// The values mysetup.ini ships with; a missing or broken key falls back to these.
struct MySetupDefaults {
    static constexpr bool IsFirstRun = false;
    static constexpr int16_t ComPort = 1;
    static constexpr int16_t HandShaking = 0;
    static constexpr int16_t StopBits = 1;
    static constexpr int16_t FactoryFres = 0;
};

QString MySetupPath();
QString FeatureFlagsPath();

// Reads IsFirstRun, comPort, Handshaking, StopBit and FactoryFres of mysetup.ini.
void ReadMySetup();
// Writes one key of section "language"; false when the file could not be written whole (it then
// stays as it was). Callers ignore failures, as they were always silent.
bool WriteMySetupKey(const QString& key, const QString& value);

// "Setting.ini": one 8-byte record of four little-endian 16-bit integers, in the order
// FiveToneEnabled, TwoToneEnabled, DTMFEnabled, Feature4Enabled. Missing or short: all 0.
void ReadFeatureFlags();
bool WriteFeatureFlags();

void ResetProgramSettings();

}  // namespace zv::core
