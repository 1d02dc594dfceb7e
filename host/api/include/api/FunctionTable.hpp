#pragma once
// The table of host services that the host hands to an add-on. Every service takes the host context
// value first; the add-on kit forwards each ACAPI_ call through this table.

#include "GS/Array.hpp"
#include "GS/UniString.hpp"
#include "IO/Location.hpp"
#include "api/AddOn.hpp"
#include "api/Attributes.hpp"
#include "api/Databases.hpp"
#include "api/ElementLists.hpp"
#include "api/ElementRelations.hpp"
#include "api/ElementRecords.hpp"
#include "api/Elements.hpp"
#include "api/LibraryParts.hpp"
#include "api/Model3D.hpp"
#include "api/Parameters.hpp"
#include "api/Preferences.hpp"
#include "api/UserData.hpp"
#include "api/Types.hpp"
#include "api/View.hpp"

struct API_HostFunctionTable {
    GSErrCode (*keepInMemory)(UInt64 context, bool keepIn);
    GSErrCode (*getOwnLocation)(UInt64 context, IO::Location* ownFileLoc);
    GSErrCode (*writeReport)(UInt64 context, const GS::UniString* text, bool withDial);

    GSErrCode (*registerMenu)(UInt64 context, Int16 menuStrResID, Int16 promptStrResID, Int32 menuPosCode,
                              Int32 menuFlags);
    GSErrCode (*installMenuHandler)(UInt64 context, Int16 menuStrResID, APIMenuCommandProc* handlerProc);
    GSErrCode (*installElementObserver)(UInt64 context, APIElementEventHandlerProc* handlerProc);
    GSErrCode (*catchSelectionChange)(UInt64 context, APISelectionChangeHandlerProc* handlerProc);
    GSErrCode (*registerModelessWindow)(UInt64 context, Int32 referenceID,
                                        APIPaletteControlCallBackProc* callBackProc, Int32 controlFlags,
                                        const API_Guid* paletteGuid);
    GSErrCode (*unregisterModelessWindow)(UInt64 context, Int32 referenceID);

    GSErrCode (*environment)(UInt64 context, API_ServiceCode code, void* par1, void* par2, void* par3);
    GSErrCode (*elementTool)(UInt64 context, const API_Elem_Head* heads, Int32 count, API_ServiceCode code,
                             void* par);
    GSErrCode (*interfaceService)(UInt64 context, API_ServiceCode code, void* par1, void* par2, void* par3);
    GSErrCode (*goodies)(UInt64 context, API_ServiceCode code, void* par1, void* par2);

    GSErrCode (*getSelection)(UInt64 context, API_SelectionInfo* selectionInfo, GS::Array<API_Neig>* selNeigs,
                              bool onlyEditable, bool ignorePartialSelection, Int32 relativePositionCode);
    GSErrCode (*selectElements)(UInt64 context, const GS::Array<API_Neig>* selNeigs, bool add);

    GSErrCode (*callUndoableCommand)(UInt64 context, const GS::UniString* undoString, APIUndoableBodyProc* body,
                                     const void* closure);

    GSErrCode (*getAttribute)(UInt64 context, API_Attribute* attribute);
    GSErrCode (*modifyAttribute)(UInt64 context, API_Attribute* attribute);
    GSErrCode (*elementGet)(UInt64 context, API_Element* element);
    GSErrCode (*elementGetMemo)(UInt64 context, const API_Guid* guid, API_ElementMemo* memo, UInt64 mask);
    GSErrCode (*disposeElemMemoHdls)(UInt64 context, API_ElementMemo* memo);
    GSErrCode (*elementChangeParameters)(UInt64 context, const API_Elem_Head* heads, Int32 count,
                                         const API_Element* element, const API_ElementMemo* memo,
                                         const API_Element* mask);

    GSErrCode (*libPartSearch)(UInt64 context, API_LibPart* libPart, bool warnings, bool onlyPlaceable);
    GSErrCode (*libPartGet)(UInt64 context, API_LibPart* libPart);
    GSErrCode (*libPartGetParams)(UInt64 context, Int32 libInd, double* a, double* b, Int32* addParNum,
                                  API_AddParType*** addPars);
    GSErrCode (*disposeAddParHdl)(UInt64 context, API_AddParType*** addPars);

    GSErrCode (*elementChange)(UInt64 context, API_Element* element, const API_Element* mask,
                               const API_ElementMemo* memo, UInt64 memoMask, bool withDel);
    GSErrCode (*elementGetDefaults)(UInt64 context, API_Element* element, API_ElementMemo* memo);
    GSErrCode (*elementCreate)(UInt64 context, API_Element* element, const API_ElementMemo* memo);
    GSErrCode (*database)(UInt64 context, API_ServiceCode code, void* par1, void* par2);
    GSErrCode (*elementGetElemList)(UInt64 context, API_ElemTypeID type, GS::Array<API_Guid>* guids,
                                    API_ElemFilterFlags filterBits, API_ElemVariationID variation,
                                    const API_Guid* renovationFilter);
    GSErrCode (*elementFilter)(UInt64 context, const API_Guid* guid, API_ElemFilterFlags filterBits,
                               API_ElemVariationID variation, const API_Guid* renovationFilter, bool* passes);
    GSErrCode (*elementGet3DInfo)(UInt64 context, const API_Elem_Head* head, API_ElemInfo3D* info3D);
    GSErrCode (*get3DComponent)(UInt64 context, API_Component3D* component);
    GSErrCode (*automate)(UInt64 context, API_ServiceCode code, void* par1, void* par2);

    GSErrCode (*setPreferences)(UInt64 context, Int32 version, GSSize nByte, const void* data);
    GSErrCode (*getPreferencesPlatform)(UInt64 context, Int32* version, GSSize* nByte, void* data,
                                        GSPlatformSign* platformSign);
    GSErrCode (*elementSetUserData)(UInt64 context, const API_Elem_Head* head, const API_ElementUserData* userData);
    GSErrCode (*elementGetUserData)(UInt64 context, const API_Elem_Head* head, API_ElementUserData* userData);
    // Slabs and walls as hosts of reinforcement: their outlines, links, observers and events.
    GSErrCode (*elementChangeDefaults)(UInt64 context, API_Element* element, API_ElementMemo* memo,
                                       const API_Element* mask);
    GSErrCode (*elementDelete)(UInt64 context, API_Elem_Head** heads, Int32 count);
    GSErrCode (*elementGetRelations)(UInt64 context, const API_Guid* guid, API_ElemTypeID otherType,
                                     API_ElementRelation* relation);
    GSErrCode (*disposeRelationHdls)(UInt64 context, API_ElementRelation* relation);
    GSErrCode (*elementLink)(UInt64 context, const API_Guid* from, const API_Guid* to, UInt32 flags);
    GSErrCode (*elementGetLinks)(UInt64 context, const API_Guid* from, API_Guid*** linked, Int32* count);
    GSErrCode (*elementAttachObserver)(UInt64 context, const API_Element* element, UInt64 flags);
    GSErrCode (*notifyGetPreviousElement)(UInt64 context, API_Element* element);
};
