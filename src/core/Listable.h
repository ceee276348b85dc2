// A node of a singly chained list. A node owns its successor: deleting a node
// deletes the whole chain behind it.
#ifndef LISTABLE_H
#define LISTABLE_H

class Listable {
  public:
    Listable();
    virtual ~Listable();

    void ajout(Listable* n);     // append at the tail; n takes the tail's id + 1
    void enleve(Listable* n);    // unlink and delete n alone, if it is behind this node
    int getListId();
    int size();                  // nodes behind this one
    bool operator==(const Listable* l);

  protected:
    Listable* suivant;
    int listId;
};

#endif
