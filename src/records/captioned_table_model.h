#pragma once

#include <QAbstractTableModel>
#include <QStringList>

namespace velmor {

// A table model with captioned columns (the captions follow the language).
class CaptionedTableModel : public QAbstractTableModel {
public:
    CaptionedTableModel(int columns, QObject* parent) : QAbstractTableModel(parent), headers_(columns) {}
    int columnCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(headers_.size());
    }
    QVariant headerData(int section, Qt::Orientation o, int role) const override
    {
        if (o == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < headers_.size())
            return headers_[section];
        return QAbstractTableModel::headerData(section, o, role);
    }
    void set_header(int section, const QString& text)
    {
        headers_[section] = text;
        emit headerDataChanged(Qt::Horizontal, section, section);
    }
    // The texts of every row were rebuilt: the views draw them again.
    void texts_changed()
    {
        if (rowCount() > 0)
            emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {Qt::DisplayRole});
    }

private:
    QStringList headers_;
};

} // namespace velmor
