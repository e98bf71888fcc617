# One key=value a line
columns=account,number,amount,date,payee,action
header=Account,Check,Amount,Date,Payee,Type
separator=comma
date=MM/DD/YYYY
amount=decimal
issue=I
void=V
