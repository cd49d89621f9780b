#pragma once

// How many IDs each object kind has. One table for the whole editor: never write these numbers
// as literals elsewhere.
namespace Loader_declar {

inline constexpr int OBJrange_Prg = 2048;
inline constexpr int OBJrange_Stp = 2048;
inline constexpr int OBJrange_Fxc = 7000;
// The FX chains a chain control can name, below what the store keeps: a program's insert and aux
// chains reach 5120; a layer's insert chain, the setup and master override chains and the lists
// that offer a chain to store into or copy from stop at 2560.
inline constexpr int OBJrange_FxcProgram = 5120;
inline constexpr int OBJrange_FxcControl = 2560;
inline constexpr int OBJrange_alg = 2560;
inline constexpr int OBJrange_FXpreset = 2560;
inline constexpr int OBJrange_Song = 2560;
inline constexpr int OBJrange_PatShift = 2560;
inline constexpr int OBJrange_PatVel = 2560;
inline constexpr int OBJrange_PatInt = 2560;
inline constexpr int OBJrange_KeyM = 5120;
inline constexpr int OBJrange_Sample = 5120;

// The factory and user ranges of programs and setups: below the user range an object is a factory
// object by its ID alone; the arrangement tools fill the user range. ID 0 and the highest ID a
// loop visits (2048) lie in neither range.
constexpr int Bank_ROM_Prg_start()
{
    return 1;
}
constexpr int Bank_ROM_Prg_end()
{
    return 1023;
}
constexpr int Bank_ROM_Mlt_start()
{
    return 1;
}
constexpr int Bank_ROM_Mlt_end()
{
    return 1023;
}
constexpr int Bank_USER_Prg_start()
{
    return 1024;
}
constexpr int Bank_USER_Prg_end()
{
    return 2047;
}
constexpr int Bank_USER_Mlt_start()
{
    return 1024;
}
constexpr int Bank_USER_Mlt_end()
{
    return 2047;
}

}  // namespace Loader_declar

// The IDs the data files, bank files and the whole-instrument file keep of each kind.
namespace Loader_declar {

inline constexpr int FILErange_Prg = 2560;
inline constexpr int FILErange_Stp = 2560;
inline constexpr int FILErange_Fxc = OBJrange_Fxc;
inline constexpr int FILErange_alg = 2560;
inline constexpr int FILErange_Song = 2560;
inline constexpr int FILErange_PatShift = 2560;
inline constexpr int FILErange_PatVel = 2560;
inline constexpr int FILErange_PatInt = 2560;
inline constexpr int FILErange_KeyM = 5120;
inline constexpr int FILErange_Sample = 5120;
inline constexpr int FILErange_FXPreset = 2560;

}  // namespace Loader_declar
