#pragma once
#include <QByteArray>
#include <initializer_list>

class VyxClass;

// Objects for the data-file tests and benchmarks.
namespace StoreFill {

// A recognisable image of the size.
QByteArray Image(int size, int seed);
// A payload of the kind as its records carry it (the image between the kind's inner tags).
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
