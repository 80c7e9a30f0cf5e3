#pragma once

#include <QByteArrayView>

namespace zolt::validation {

// Sees a document as it is validated, so that whatever else reads it (its figures, its hash)
// rides on the same single pass over the file. Names are local names, text comes in pieces;
// both in UTF-8 and valid only during the call.
class DocumentObserver
{
public:
    virtual ~DocumentObserver() = default;
    virtual void bytes(QByteArrayView chunk) = 0; // the file as read, in order
    virtual void startElement(QByteArrayView localName) = 0;
    virtual void characters(QByteArrayView text) = 0;
    virtual void endElement(QByteArrayView localName) = 0;
};

} // namespace zolt::validation
