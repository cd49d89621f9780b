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

}  // namespace StoreFill
