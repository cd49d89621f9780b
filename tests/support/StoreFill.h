#pragma once
#include <QByteArray>
#include <initializer_list>

class VyxClass;

// Objects for the data-file tests and benchmarks.
namespace StoreFill {

// A recognisable image of the size.
QByteArray Image(int size, int seed);
// A recognisable program image of no layers, and a setup image of no zones, of the size (at least
// the 249 bytes before a program's layers or the 369 before a setup's zones): an image that holds
// all its count gives, as a bank section's reader takes only such a one.
QByteArray WholeProgram(int size, int seed);
QByteArray WholeSetup(int size, int seed);
// A payload of the kind as its records carry it (the image between the kind's inner tags); a
// program's or setup's image is as WholeProgram or WholeSetup makes it, `size` bytes longer than
// the bytes before its layers or zones.
QByteArray Payload(int kind, int id, int size);
// Puts a distinct object at each of the IDs of every kind (IDs above a kind's last ID are left out);
// an empty list means every ID the files keep.
void Fill(VyxClass &store, std::initializer_list<int> ids = {});

// Names every program ID 1-5120 "Program n" (n a shuffle of the IDs), main category by ID: a full
// program store as the browser's lists and searches see it.
void NamedPrograms(VyxClass &store);
// Gives every empty FX chain ID 1-7000 and every empty user program ID 1025-2048 a name of the
// full 20 characters ("Peer Chain 0001 Hall", "Peer Program 1025 Pd"), as an instrument's store holds
// them: every list and field that shows names meets the longest one.
void FullLengthNames(VyxClass &store);
// Writes every kind's data file into the data folder from a full store (Fill with every ID).
void WriteDataFolder();

}  // namespace StoreFill
