/*
 * Merges two records of one player: one method overwrites account fields, the other only fills
 * gaps.
 */
#include "AccountRecords.h"

namespace {
// True for a null string as well as for "", so either one is a gap in the name or avatar.
bool isNoneOrEmpty(const QString& text) { return text.isEmpty(); }
}  // namespace

// Copies unconditionally, so an empty or zero field in `me` replaces the value held here.
void UserData::keepAccountFields(const UserData& me)
{
    verified = me.verified;
    username = me.username;
    mobile = me.mobile;
    faceBookId = me.faceBookId;
    link_acc = me.link_acc;
    link_fb = me.link_fb;
}

void UserData::CopyDataIfEmpty(const UserData* baseData)
{
    if (!baseData)
        return;
    if (isNoneOrEmpty(displayName) && !isNoneOrEmpty(baseData->displayName))
        displayName = baseData->displayName;
    if (isNoneOrEmpty(avatar) && !isNoneOrEmpty(baseData->avatar))
        avatar = baseData->avatar;
    // An empty text counts as present here: only none is filled.
    if (faceBookId.isNull() && !baseData->faceBookId.isNull())
        faceBookId = baseData->faceBookId;
    if (mobile.isNull() && !baseData->mobile.isNull())
        mobile = baseData->mobile;
}
